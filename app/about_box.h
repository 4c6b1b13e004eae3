#pragma once

#include "i18n/window_texts.h"
#include "ui/stay_on_top_dialog.h"

class QLabel;
class QPushButton;

namespace vantrel {

// Form5, the about box: the program's name, version and maker.
class TForm5 : public StayOnTopDialog, public WindowTextsView {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // Texts 25 and 67..71: the title, the exit button and the lines (the version's
    // in place of %1).
    void applyTexts(const WindowTexts& texts) override;

private:
    QLabel* Image1;
    QLabel* Label1; // product line
    QLabel* Label2; // version
    QLabel* Label3; // rights notice
    QLabel* Label4; // company
    QPushButton* TeButton1;
};

} // namespace vantrel
