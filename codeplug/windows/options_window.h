#pragma once

#include "i18n/window_texts.h"
#include "ui/mdi_child_window.h"

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace vantrel {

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

private:
    std::array<QLabel*, 7> labels;    // Label1..Label7
    std::array<QComboBox*, 7> combos; // ComboBox1..ComboBox7
    QPushButton* TeButton1;           // exit

    void buildControls();
    void bindList(int field);
    void refillList(int field);
    void showIndex(int field);

    FunctionOptions& options_;
};

} // namespace vantrel
