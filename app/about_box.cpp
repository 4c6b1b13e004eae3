/*
 * Builds the about box as fixed-position labels and an exit button on a 357×202 StayOnTopDialog,
 * then lets a language's texts replace the built-in ones. The constructor creates every widget
 * through makeLabel and stores the pointers. applyTexts writes through those pointers, so it must
 * only run after the constructor has made them.
 */
#include "app/about_box.h"

#include "ui/pictures.h"

#include <QLabel>
#include <QPushButton>

namespace vantrel {

namespace {

// With pixelSize left at 0 the label keeps its parent's font and does not wrap. A positive value
// sets that pixel size and turns on word wrap. For example, Label3 gets 13 pixels so its line fits
// a box 145 wide and 25 high.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  int pixelSize = 0) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    if (pixelSize > 0) {
        QFont small = label->font();
        small.setPixelSize(pixelSize);
        label->setFont(small);
        label->setWordWrap(true);
    }
    return label;
}

} // namespace

TForm5::TForm5(QWidget* parent)
    : StayOnTopDialog(QStringLiteral("关于..."), QSize(357, 202), parent) {
    setObjectName(QStringLiteral("Form5"));
    Image1 = makeLabel(this, "Image1", QString(), {24, 16, 49, 57});
    // The icon is drawn at 44×46 inside the 49×57 label.
    Image1->setPixmap(pictureIcon(QStringLiteral("radio")).pixmap(44, 46));
    Label1 = makeLabel(this, "Label1", QStringLiteral("Sodrake对讲机编程软件"), {96, 32, 249, 17});
    Label2 = makeLabel(this, "Label2", QStringLiteral("版本：") + QStringLiteral(VANTREL_VERSION),
                       {96, 64, 249, 17});
    Label3 = makeLabel(this, "Label3", QStringLiteral("© 2026 Vantrel. All rights reserved."),
                       {96, 88, 145, 25}, 13);
    Label4 =
        makeLabel(this, "Label4", QStringLiteral("Vantrel Radio Software"), {96, 120, 233, 25}, 13);
    TeButton1 = new QPushButton(QStringLiteral("退出（&C）"), this);
    TeButton1->setObjectName(QStringLiteral("TeButton1"));
    TeButton1->setGeometry(136, 160, 75, 25);
    connect(TeButton1, &QPushButton::clicked, this, &TForm5::close);
}

void TForm5::applyTexts(const WindowTexts& texts) {
    setWindowTitle(texts.title(25));
    TeButton1->setText(texts.text(67));
    Label1->setText(texts.text(68));
    // The stored text is copied before replace(), because replace edits in place and texts is
    // const. Every "%1" in it becomes the version.
    Label2->setText(
        QString(texts.text(69)).replace(QLatin1String("%1"), QLatin1String(VANTREL_VERSION)));
    Label3->setText(texts.text(70));
    Label4->setText(texts.text(71));
}

} // namespace vantrel
