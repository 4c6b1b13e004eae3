#include "codeplug/windows/options_window.h"

#include "codeplug/edit_history.h"
#include "codeplug/function_options.h"
#include "i18n/program_texts.h"
#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace vantrel {

namespace {

struct ListPlace {
    const char* label;
    QPoint labelPos;
    int labelWidth;
    QPoint listPos;
    int listWidth;
};

// Positions inside the panel, in the order of the fields.
const ListPlace kPlaces[FunctionOptions::FieldCount] = {
    {"静噪电平", {40, 24}, 97, {136, 24}, 97},    {"电池省电", {40, 64}, 97, {136, 64}, 97},
    {"超时禁发", {40, 104}, 97, {136, 104}, 97},  {"语音通知", {40, 144}, 121, {160, 144}, 145},
    {"提示音", {280, 24}, 89, {368, 24}, 97},     {"报警按键", {280, 64}, 89, {368, 64}, 97},
    {"扫描允许", {280, 104}, 89, {368, 104}, 97},
};

constexpr int kLabelHeight = 16;
constexpr int kListHeight = 21;

// A list showing a value it lacks: dark red on light red, like a flagged channel cell.
const QColor kFlaggedText(160, 0, 0);
const QColor kFlaggedBackground(255, 222, 222);
constexpr QPalette::ColorRole kTextRoles[] = {QPalette::Text, QPalette::ButtonText,
                                              QPalette::WindowText};
constexpr QPalette::ColorRole kBackgroundRoles[] = {QPalette::Base, QPalette::Button,
                                                    QPalette::Window};
// A disabled window greys the list as usual.
constexpr QPalette::ColorGroup kShownGroups[] = {QPalette::Active, QPalette::Inactive};

// Flags the list itself, or gives it back the usual colours; its open list keeps the
// usual colours either way (only the raw value there is red). The open list is made
// on first use, which is slow: it is given its colours only when the list is flagged,
// and keeps them, while an unflagged list's open list inherits the usual ones.
void markFlagged(QComboBox* combo, bool flagged) {
    QPalette palette;
    if (flagged) {
        palette = combo->palette();
        for (QPalette::ColorGroup group : kShownGroups) {
            for (QPalette::ColorRole role : kTextRoles)
                palette.setColor(group, role, kFlaggedText);
            for (QPalette::ColorRole role : kBackgroundRoles)
                palette.setColor(group, role, kFlaggedBackground);
        }
    }
    combo->setPalette(palette); // an empty palette: inherit again
    if (!flagged)
        return;
    QPalette usual = QApplication::palette(combo->view());
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colorGroup = QPalette::ColorGroup(group);
        for (QPalette::ColorRole role : kTextRoles)
            usual.setBrush(colorGroup, role, usual.brush(colorGroup, role));
        for (QPalette::ColorRole role : kBackgroundRoles)
            usual.setBrush(colorGroup, role, usual.brush(colorGroup, role));
    }
    combo->view()->setPalette(usual);
}

} // namespace

TForm4::TForm4(FunctionOptions& options, QWidget* parent)
    : MdiChildWindow(QStringLiteral("功能选项"), QSize(497, 231), parent), options_(options) {
    setObjectName(QStringLiteral("Form4"));
    buildControls();
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        bindList(field);
    connect(&options_, &FunctionOptions::indexChanged, this, &TForm4::showIndex);
    connect(&options_, &FunctionOptions::entriesChanged, this, &TForm4::refillList);
}

void TForm4::buildControls() {
    auto* panel = new QFrame(client());
    panel->setGeometry(8, 8, 481, 209);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QFont labelFont = font();
    labelFont.setPixelSize(13);
    for (int field = 0; field < FunctionOptions::FieldCount; ++field) {
        const ListPlace& place = kPlaces[field];
        labels[field] = new QLabel(QString::fromUtf8(place.label), panel);
        labels[field]->setObjectName(QStringLiteral("Label%1").arg(field + 1));
        labels[field]->setFont(labelFont);
        labels[field]->setGeometry(QRect(place.labelPos, QSize(place.labelWidth, kLabelHeight)));
        combos[field] = new QComboBox(panel);
        combos[field]->setObjectName(QStringLiteral("ComboBox%1").arg(field + 1));
        combos[field]->setEditable(false); // no typing: always one of the entries
        combos[field]->setGeometry(QRect(place.listPos, QSize(place.listWidth, kListHeight)));
        nameByLabel(labels[field], combos[field]);
    }
    TeButton1 = new QPushButton(QStringLiteral("退出"), panel);
    TeButton1->setObjectName(QStringLiteral("TeButton1"));
    TeButton1->setGeometry(384, 168, 75, 25);
    connect(TeButton1, &QPushButton::clicked, this, &TForm4::close);
    // Tab order: the lists in order, then the exit button.
    for (int field = 1; field < FunctionOptions::FieldCount; ++field)
        setTabOrder(combos[field - 1], combos[field]);
    setTabOrder(combos.back(), TeButton1);
}

QString TForm4::optionLabel(int field) const {
    return labels.at(field)->text();
}

void TForm4::applyTexts(const WindowTexts& texts) {
    setWindowTitle(texts.title(48));
    for (int field = 0; field < FunctionOptions::FieldCount; ++field) {
        labels[field]->setText(texts.text(WindowTexts::FirstOptionLabel + field));
        nameByLabel(labels[field], combos[field]);
    }
    TeButton1->setText(texts.text(67));
    // The tool tip of a flagged list is a program text: it follows the language too.
    for (int field = 0; field < FunctionOptions::FieldCount; ++field)
        showIndex(field);
}

void TForm4::bindList(int field) {
    refillList(field);
    QComboBox* combo = combos[field];
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, field](int index) { pick(field, index); });
}

void TForm4::pick(int field, int index) {
    const auto change = [this, field, index] { options_.setIndex(field, index); };
    if (history_)
        history_->record(ProgramText::StepOptionChange, {}, change);
    else
        change();
}

void TForm4::refillList(int field) {
    QComboBox* combo = combos[field];
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(options_.entries(field));
    showIndex(field);
}

// The entries, then for an index the list lacks one more item, "5 ?", selected and
// flagged until the user picks an entry (the model refuses the extra item itself).
void TForm4::showIndex(int field) {
    QComboBox* combo = combos[field];
    const QSignalBlocker blocker(combo);
    const int listed = int(options_.entries(field).size());
    while (combo->count() > listed)
        combo->removeItem(combo->count() - 1);
    const bool flagged = !options_.isListed(field);
    if (flagged) {
        combo->addItem(QStringLiteral("%1 ?").arg(options_.index(field)));
        combo->setItemData(listed, QBrush(kFlaggedText), Qt::ForegroundRole);
    }
    combo->setCurrentIndex(flagged ? listed : options_.index(field));
    markFlagged(combo, flagged);
    combo->setToolTip(flagged ? programText(ProgramText::OptionNotInList).arg(options_.index(field))
                              : QString());
}

} // namespace vantrel
