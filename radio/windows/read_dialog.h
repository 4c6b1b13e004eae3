#pragma once

#include "radio/windows/transfer_dialog.h"

#include <functional>

namespace vantrel {

struct Codeplug;
class EditHistory;
class SerialControl;

// Form6, the read-from-radio dialog. It carries the serial control of all three radio
// dialogs. A read is applied to the program's data only once it is complete.
class TForm6 : public TransferDialog, public WindowTextsView {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);

    // Where a complete read goes, and the main window's title rule to run after it.
    void setReadTarget(Codeplug* codeplug, std::function<void()> titleRule);

    // Where the next complete reads go instead of the windows (none: they are applied).
    // A read for a comparison closes the dialog before it is handed on.
    void setCompareTarget(std::function<void(const RadioContent&)> compare) {
        compare_ = std::move(compare);
    }

    // Where a complete read is kept as one step to undo (none: not kept).
    void setEditHistory(EditHistory* history) { history_ = history; }

    void Button1Click() override;

    // Texts 17, 68, 75 and 77: the title, the product line, the button and the
    // count's label.
    void applyTexts(const WindowTexts& texts) override;

private:
    void readFinished(const Result<>& outcome, const RadioContent& content);

    Codeplug* codeplug_ = nullptr;
    std::function<void()> titleRule_;
    EditHistory* history_ = nullptr;
    std::function<void(const RadioContent&)> compare_;
};

} // namespace vantrel
