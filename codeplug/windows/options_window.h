#pragma once

#include "i18n/window_texts.h"
#include "ui/mdi_child_window.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace vantrel {

class EditHistory;
class FunctionOptions;

// Form4, the function options: seven drop-down lists inside the main frame, each a
// view of one FunctionOptions index. An index its list lacks (as read from a radio)
// shows as the raw value and "?" ("5 ?"), flagged in red with a tool tip saying why,
// until the user picks an entry.
class TForm4 : public MdiChildWindow, public WindowTextsView {
    Q_OBJECT
public:
    explicit TForm4(FunctionOptions& options, QWidget* parent = nullptr);

    bool OptionsHidden() const { return hiddenByClose(); }

    // Texts 48..55 and 67: the title, the lists' labels and the exit button.
    void applyTexts(const WindowTexts& texts) override;

    // Where each pick of an entry is kept as a step to undo (none: not kept).
    void setEditHistory(EditHistory* history) { history_ = history; }

    // The label the window shows beside an option's list (FunctionOptions::Field).
    QString optionLabel(int field) const;

private:
    std::array<QLabel*, 7> labels;    // Label1..Label7
    std::array<QComboBox*, 7> combos; // ComboBox1..ComboBox7
    QPushButton* TeButton1;           // exit

    void buildControls();
    void bindList(int field);
    void refillList(int field);
    void showIndex(int field);
    void pick(int field, int index);

    FunctionOptions& options_;
    EditHistory* history_ = nullptr;
};

} // namespace vantrel
