#pragma once

#include "radio/dialogs/transfer_dialog.h"

#include <functional>

namespace vantrel {

struct Codeplug;

// Form3, the write-to-radio dialog. It only reads the program's data.
class TForm3 : public TransferDialog, public WindowTextsView {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // What is written, and how the cell being edited is committed first (false when
    // it cannot be; the editor has said why). Nothing to commit by default.
    void setWriteSource(const Codeplug* codeplug);
    std::function<bool()> commitEdit = [] { return true; };

    void Button1Click() override;

    // Texts 18, 68, 76 and 77: the title, the product line, the button and the
    // count's label.
    void applyTexts(const WindowTexts& texts) override;

protected:
    // The radio is left half written: the user must know to write again.
    void transferStopped() override;

private:
    const Codeplug* codeplug_ = nullptr;
};

} // namespace vantrel
