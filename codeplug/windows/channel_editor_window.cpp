#include "codeplug/windows/channel_editor_window.h"

#include "codeplug/channel_commit.h"
#include "codeplug/channel_table.h"
#include "codeplug/edit_history.h"
#include "codeplug/field_names.h"
#include "codeplug/frequency_note.h"
#include "codeplug/frequency_text.h"
#include "codeplug/repeater_offset.h"
#include "codeplug/windows/channel_grid.h"
#include "codeplug/windows/channel_grid_model.h"
#include "codeplug/windows/channel_row_commands.h"
#include "codeplug/windows/editor_undo_keys.h"
#include "codeplug/windows/frequency_editor_keys.h"
#include "codeplug/windows/tone_selector.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/stored_texts.h"
#include "ui/accessibility.h"
#include "ui/prompter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace vantrel {

namespace {

constexpr int kFrequencyEditorLength = 9;
constexpr QSize kClientSize(640, 349);
// Room for the grid's header and a row or two, and the buttons side by side.
constexpr QSize kSmallestClient(440, 160);
constexpr QRect kGridPlace(8, 8, 625, 297);
constexpr int kButtonTop = 312;
// The designed left edges of the buttons on the right (move up, move down, delete):
// they keep their distance to the right edge when the window grows.
constexpr int kRightButtonLeft[] = {344, 448, 552};
const QPoint kEditorOffset(10, 8); // from the cell's corner (taken in grid coordinates)

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

} // namespace

TForm2::TForm2(ChannelTable& table, ToneList& tones, QWidget* parent)
    : MdiChildWindow(QStringLiteral("信道编辑"), kClientSize, parent, kSmallestClient),
      table_(table), tones_(tones), gridModel_(new ChannelGridModel(table, this)),
      frequencyKeys_(new FrequencyKeyFilter(this)) {
    setObjectName(QStringLiteral("Form2"));
    // Created in tab order; the editors lie above the grid.
    StringGrid1 = new ChannelGrid(gridModel_, client());
    StringGrid1->setGeometry(kGridPlace);
    buildEditors();
    TeButton1 = makeButton(client(), "TeButton1", QStringLiteral("退出"), {8, kButtonTop, 83, 25});
    TeButton2 = makeButton(client(), "TeButton2", QStringLiteral("信道上移"),
                           {kRightButtonLeft[0], kButtonTop, 83, 25});
    TeButton3 = makeButton(client(), "TeButton3", QStringLiteral("信道下移"),
                           {kRightButtonLeft[1], kButtonTop, 83, 25});
    TeButton4 = makeButton(client(), "TeButton4", QStringLiteral("信道删除"),
                           {kRightButtonLeft[2], kButtonTop, 83, 25});
    connectHandlers();
    rowCommands_ = std::make_unique<ChannelRowCommands>(
        *StringGrid1, table_,
        ChannelRowCommands::Editor{EditCol, EditRow, [this] { return commitEdit(); },
                                   [this] { bsSkinEdit1->hide(); }, [this] { hideToneSelector(); }},
        this);
}

TForm2::~TForm2() {
    // The controls outlive this class by a moment (the base classes delete them) and
    // may still report focus changes then: nothing of theirs must reach it.
    StringGrid1->onSelectCell = nullptr;
    StringGrid1->onClick = nullptr;
    StringGrid1->onActivate = nullptr;
    StringGrid1->onDelete = nullptr;
    StringGrid1->onKeyPress = nullptr;
    StringGrid1->onEnter = nullptr;
    StringGrid1->onContextMenu = nullptr;
    const QObject* senders[] = {ComboBox1, bsSkinEdit1, frequencyKeys_, &table_, this};
    for (const QObject* sender : senders)
        if (sender)
            QObject::disconnect(sender, nullptr, this, nullptr);
}

void TForm2::buildEditors() {
    ToneLabel = new QLabel(client());
    ToneLabel->setObjectName(QStringLiteral("ToneLabel"));
    ToneLabel->hide();

    bsSkinEdit1 = new QLineEdit(client());
    bsSkinEdit1->setObjectName(QStringLiteral("bsSkinEdit1"));
    bsSkinEdit1->setGeometry(46, 44, 80, 18);
    bsSkinEdit1->setMaxLength(kFrequencyEditorLength);
    bsSkinEdit1->setAlignment(Qt::AlignCenter);
    QPalette palette = bsSkinEdit1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    bsSkinEdit1->setPalette(palette);
    bsSkinEdit1->installEventFilter(frequencyKeys_);
    // Installed last, so they see the undo keys first. The frequency typed goes into
    // the cell as it is typed; the tone typed only when the selector closes.
    bsSkinEdit1->installEventFilter(new EditorUndoKeys(this));
    bsSkinEdit1->hide();
}

ToneSelector* TForm2::toneSelector() {
    if (ComboBox1)
        return ComboBox1;
    ComboBox1 = new ToneSelector(tones_, client());
    ComboBox1->setGeometry(125, 318, 92, ComboBox1->sizeHint().height());
    ComboBox1->hide();
    // Its place in the tab order is the one it would have had from the start.
    QWidget::setTabOrder(StringGrid1, ComboBox1);
    // Installed last, so they see the undo keys first; the tone typed goes into the
    // cell only when the selector closes.
    auto* toneUndoKeys = new EditorUndoKeys(this);
    toneUndoKeys->typingUnderWay = [this] {
        return ComboBox1->choice() != table_.cell(EditCol, ToneRow);
    };
    toneUndoKeys->takeBackTyping = [this] { ComboBox1->showText(table_.cell(EditCol, ToneRow)); };
    // The selector takes the keys in its own name and hands some to its line editor.
    ComboBox1->installEventFilter(toneUndoKeys);
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->installEventFilter(toneUndoKeys);
    connect(ComboBox1, &ToneSelector::chosen, this, &TForm2::ComboBox1KeyPress);
    connect(ComboBox1, &ToneSelector::cancelled, this, &TForm2::ComboBox1Cancel);
    connect(ComboBox1, &ToneSelector::leftBy, this, &TForm2::leaveEditorBy);
    connect(ComboBox1, &ToneSelector::exited, this, &TForm2::ComboBox1Exit);
    nameEditors();
    return ComboBox1;
}

bool TForm2::toneSelectorOpen() const {
    return ComboBox1 && !ComboBox1->isHidden();
}

void TForm2::hideToneSelector() {
    if (ComboBox1)
        ComboBox1->hide();
}

void TForm2::connectHandlers() {
    StringGrid1->onSelectCell = [this](int column, int row) {
        return StringGrid1SelectCell(column, row);
    };
    StringGrid1->onClick = [this] { StringGrid1Click(); };
    StringGrid1->onActivate = [this] { StringGrid1Activate(); };
    StringGrid1->onDelete = [this] { StringGrid1Delete(); };
    StringGrid1->onKeyPress = [this](QChar typed) { StringGrid1KeyPress(typed); };
    StringGrid1->onEnter = [this] { StringGrid1Enter(); };
    connect(frequencyKeys_, &FrequencyKeyFilter::enterPressed, this, &TForm2::bsSkinEdit1KeyPress);
    connect(frequencyKeys_, &FrequencyKeyFilter::keyReleased, this, &TForm2::bsSkinEdit1KeyUp);
    connect(frequencyKeys_, &FrequencyKeyFilter::escapePressed, this, &TForm2::cancelFrequencyEdit);
    connect(frequencyKeys_, &FrequencyKeyFilter::leftBy, this, &TForm2::leaveEditorBy);
    // Edits made with the mouse (pasting) reach the cell as typing does.
    connect(bsSkinEdit1, &QLineEdit::textEdited, this, &TForm2::bsSkinEdit1KeyUp);
    connect(TeButton1, &QPushButton::clicked, this, &TForm2::close);
    connect(TeButton2, &QPushButton::clicked, this, [this] { rowCommands_->moveChannel(-1); });
    connect(TeButton3, &QPushButton::clicked, this, [this] { rowCommands_->moveChannel(+1); });
    connect(TeButton4, &QPushButton::clicked, this, [this] { rowCommands_->deleteChannel(); });
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates before, Qt::WindowStates now) {
                const bool wasActive = before.testFlag(Qt::WindowActive);
                const bool isActive = now.testFlag(Qt::WindowActive);
                if (isActive && !wasActive)
                    FormActivate();
                else if (wasActive && !isActive)
                    FormDeactivate();
            });
    connect(&table_, &ChannelTable::cellChanged, this, &TForm2::followTable);
}

void TForm2::clientResized(QSize size) {
    const int grown = size.width() - kClientSize.width();
    const int raised = size.height() - kClientSize.height();
    StringGrid1->setGeometry(kGridPlace.adjusted(0, 0, grown, raised));
    TeButton1->move(TeButton1->x(), kButtonTop + raised);
    QPushButton* right[] = {TeButton2, TeButton3, TeButton4};
    for (int i = 0; i < 3; ++i)
        right[i]->move(kRightButtonLeft[i] + grown, kButtonTop + raised);
}

bool TForm2::commitEdit() {
    // A commit asked for while its own message is up (focus and activation move
    // around the box) waits for the user instead of stacking boxes.
    if (reportingError_)
        return false;
    holdEditStart();
    // An open tone selector's choice counts as typed: Save and Write must see it.
    if (toneSelectorOpen())
        writeToneChoice();
    const Result<> committed = commitCell();
    if (committed) {
        // The typing and its commit are one step; a refused commit is none yet.
        StringGrid1->recordStep(ProgramText::StepCellEdit, {EditRow}, [] {});
        return true;
    }
    reportingError_ = true;
    prompter().error(this, describe(committed.problem()));
    reportingError_ = false;
    return false;
}

// A TX typed as an offset becomes RX plus the offset first; a frequency the commit
// changed is noted.
Result<> TForm2::commitCell() {
    const QChar separator = userDecimalSeparator();
    const QString text = table_.cell(EditCol, EditRow);
    if (EditCol == ChannelTable::Frequency2 && isRepeaterOffset(text)) {
        const Result<QString> transmit =
            offsetFrequency(table_.cell(ChannelTable::Frequency1, EditRow), text, separator);
        if (!transmit)
            return transmit.problem();
        table_.setCell(EditCol, EditRow, *transmit);
    }
    const QString typed = table_.cell(EditCol, EditRow);
    const Result<> committed = sendallcell(table_, EditCol, EditRow, storedTexts(), separator);
    if (committed && frequencyCellOpen())
        noteAdjustment(typed);
    return committed;
}

void TForm2::noteAdjustment(const QString& typed) {
    if (const std::optional<Problem> note = frequencyAdjustment(typed, userDecimalSeparator()))
        emit noted(describe(*note));
}

GridContextMenu* TForm2::contextMenu() const {
    return rowCommands_->contextMenu();
}

void TForm2::clearFrequencyEditor() {
    bsSkinEdit1->clear();
}

void TForm2::showBandOf(const BandList& bands) {
    gridModel_->showBandOf(bands);
}

void TForm2::setWriteCheck(CellWriteCheck check) {
    gridModel_->setWriteCheck(std::move(check));
}

void TForm2::applyTexts(const WindowTexts& texts) {
    setWindowTitle(texts.title(30));
    StringGrid1->setAccessibleName(programText(ProgramText::ChannelGridName));
    nameEditors();
    const std::pair<int, QPushButton*> buttons[] = {
        {31, TeButton1}, {32, TeButton2}, {33, TeButton3}, {34, TeButton4}};
    for (const auto& [id, button] : buttons)
        button->setText(texts.text(id));
}

// The commit runs for the cell opened before, not for the one being selected.
bool TForm2::StringGrid1SelectCell(int, int) {
    return commitEdit();
}

void TForm2::StringGrid1Click() {
    hideToneSelector();
    bsSkinEdit1->hide();
    EditCol = StringGrid1->col();
    EditRow = StringGrid1->row();
    const bool channel = table_.channelExists(EditRow);
    switch (EditCol) {
    case ChannelTable::Frequency1:
        openFrequencyEditor();
        break;
    case ChannelTable::Frequency2:
        if (channel)
            openFrequencyEditor();
        break;
    case ChannelTable::Tone1:
    case ChannelTable::Tone2:
        if (channel)
            openToneSelector();
        break;
    default:
        break;
    }
}

// A click on the cell, Space or Enter: the only ways to toggle Power and the switches.
void TForm2::StringGrid1Activate() {
    if (!toggleCellOpen())
        return;
    const StoredTexts& words = storedTexts();
    if (EditCol == ChannelTable::Power)
        toggleCell(words.HighWord, words.LowWord);
    else
        toggleCell(words.OffWord, words.OnWord);
}

bool TForm2::toggleCellOpen() const {
    return (EditCol == ChannelTable::Power || EditCol == ChannelTable::SwitchA ||
            EditCol == ChannelTable::SwitchB) &&
           table_.channelExists(EditRow);
}

// Delete on a frequency cell empties the channel, as one step; the editor opens again,
// empty.
void TForm2::StringGrid1Delete() {
    if (StringGrid1->hasPickedRows()) {
        rowCommands_->deleteRows();
        return;
    }
    if (!frequencyCellOpen() || !table_.channelExists(EditRow))
        return;
    const int row = EditRow;
    StringGrid1->recordStep(ProgramText::StepDelete, {row}, [this, row] { table_.clearRow(row); });
    StringGrid1Click();
}

// A cell holding `first` gets `second`; any other text becomes `first`.
void TForm2::toggleCell(const QString& first, const QString& second) {
    StringGrid1->recordStep(ProgramText::StepToggle, {EditRow}, [&] {
        const QString text = table_.cell(EditCol, EditRow);
        table_.setCell(EditCol, EditRow, text == first ? second : first);
    });
}

QPoint TForm2::editorPlace() const {
    return StringGrid1->cellRect(EditCol, EditRow).topLeft() + kEditorOffset;
}

void TForm2::openFrequencyEditor() {
    nameEditors();
    bsSkinEdit1->move(editorPlace());
    textBeforeEdit_ = table_.cell(EditCol, EditRow);
    bsSkinEdit1->setText(textBeforeEdit_);
    frequencyKeys_->setOffsetAllowed(EditCol == ChannelTable::Frequency2);
    // Its font is given when it first opens: finding it is slow, and at start the
    // editor is hidden.
    if (!bsSkinEdit1->testAttribute(Qt::WA_SetFont)) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(14);
        bsSkinEdit1->setFont(font);
    }
    bsSkinEdit1->show();
    bsSkinEdit1->raise();
}

// The editors over a cell are named by the cell, so a screen reader says which one
// is being edited; before any cell was opened, by the first channel's cells. The
// captions are the heading row's: a language applied renames them too.
void TForm2::nameEditors() {
    const int row = ChannelTable::isChannelRow(EditRow) ? EditRow : 1;
    const auto name = [this, row](int column) -> QString {
        return programText(ProgramText::ChannelColumnName).arg(row).arg(table_.cell(column, 0));
    };
    const bool toneOpen = EditCol == ChannelTable::Tone1 || EditCol == ChannelTable::Tone2;
    const bool frequencyOpen = EditCol == ChannelTable::Frequency2;
    bsSkinEdit1->setAccessibleName(
        name(frequencyOpen ? ChannelTable::Frequency2 : ChannelTable::Frequency1));
    // On Linux a list's name is its text; it is named by a label, never shown.
    ToneLabel->setText(name(toneOpen ? EditCol : ChannelTable::Tone1));
    if (!ComboBox1)
        return;
    nameByLabel(ToneLabel, ComboBox1);
    if (ComboBox1->lineEdit())
        ComboBox1->lineEdit()->setAccessibleName(ToneLabel->text());
}

void TForm2::openToneSelector() {
    toneSelector();
    nameEditors();
    ComboBox1->move(editorPlace());
    ComboBox1->showText(table_.cell(EditCol, EditRow));
    ComboBox1->show();
    ComboBox1->raise();
    ToneRow = EditRow;
    ComboBox1->setFocus(Qt::OtherFocusReason);
}

bool TForm2::currentCellOpen() const {
    if (EditCol != StringGrid1->col() || EditRow != StringGrid1->row())
        return false;
    return !frequencyCellOpen() || !bsSkinEdit1->isHidden();
}

bool TForm2::frequencyCellOpen() const {
    return EditCol == ChannelTable::Frequency1 ||
           (EditCol == ChannelTable::Frequency2 && table_.channelExists(EditRow));
}

// Space and Enter toggle or open the cell's editor; other characters start an edit.
void TForm2::StringGrid1KeyPress(QChar typed) {
    const bool enter = typed == QLatin1Char('\r') || typed == QLatin1Char(' ');
    // At start, and after the window is shown again, the current cell has not been
    // opened (or its editor was closed): it opens now, so the first key already edits.
    if ((enter || typed.isPrint()) && !currentCellOpen())
        StringGrid1Click();
    if (toggleCellOpen()) {
        if (enter)
            StringGrid1Activate();
        return;
    }
    if ((EditCol == ChannelTable::Tone1 || EditCol == ChannelTable::Tone2) &&
        table_.channelExists(EditRow)) {
        // Escape and other control characters leave the selector closed.
        if (enter || typed.isPrint())
            openToneSelector();
        if (!enter && typed.isPrint())
            ComboBox1->searchTyped(typed);
        return;
    }
    if (!frequencyCellOpen() || bsSkinEdit1->isHidden())
        return;
    const bool sign = typed == QLatin1Char('+') || typed == QLatin1Char('-');
    if (typed == QLatin1Char('\r')) {
        // Edit the shown text: all of it selected, as focus into an edit does.
        bsSkinEdit1->setFocus(Qt::OtherFocusReason);
        bsSkinEdit1->selectAll();
    } else if ((typed.isDigit() && typed.unicode() < 0x80) ||
               (sign && EditCol == ChannelTable::Frequency2)) {
        startTyping(typed);
    }
}

void TForm2::startTyping(const QString& text) {
    bsSkinEdit1->setText(text);
    bsSkinEdit1->setFocus(Qt::OtherFocusReason);
    bsSkinEdit1->deselect();
    bsSkinEdit1->setCursorPosition(text.size());
    holdEditStart();
    table_.setCell(EditCol, EditRow, text);
}

// Escape: the cell gets back the text it had when its editor opened.
void TForm2::cancelFrequencyEdit() {
    bsSkinEdit1->setText(textBeforeEdit_);
    table_.setCell(EditCol, EditRow, textBeforeEdit_);
    StringGrid1->setFocus(Qt::OtherFocusReason);
}

// Tab out of the frequency editor, or Tab or Left or Right out of the tone selector:
// the edit is committed (the selector writes its choice as it loses the focus), then
// the key moves on in the grid as it does there. A failed commit keeps the editor.
void TForm2::leaveEditorBy(int key) {
    const bool typing = bsSkinEdit1->hasFocus();
    StringGrid1->setFocus(Qt::OtherFocusReason);
    if (typing)
        bsSkinEdit1->hide();
    if (!commitEdit()) {
        if (typing) {
            bsSkinEdit1->show();
            bsSkinEdit1->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(StringGrid1, &press);
    if (typing && bsSkinEdit1->isHidden() && frequencyCellOpen())
        StringGrid1Click(); // Tab at the last cell stays: the editor shows there again
}

void TForm2::StringGrid1Enter() {
    hideToneSelector();
}

void TForm2::bsSkinEdit1KeyPress() {
    StringGrid1->setFocus(Qt::OtherFocusReason);
    bsSkinEdit1->hide();
    if (!commitEdit()) {
        // The text stays in the editor for the user to correct.
        bsSkinEdit1->show();
        bsSkinEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    StringGrid1Click();
}

// The cell follows the typing character by character, unformatted until the commit.
// The typing becomes one step with its commit.
void TForm2::bsSkinEdit1KeyUp() {
    // Keys that typed nothing (Ctrl, the arrows, the undo keys) are no edit.
    if (bsSkinEdit1->text() == table_.cell(EditCol, EditRow))
        return;
    holdEditStart();
    table_.setCell(EditCol, EditRow, bsSkinEdit1->text());
}

void TForm2::holdEditStart() {
    if (EditHistory* history = StringGrid1->editHistory())
        history->holdBefore(ProgramText::StepCellEdit, {EditRow});
}

void TForm2::ComboBox1KeyPress() {
    StringGrid1->setFocus(Qt::OtherFocusReason);
    ComboBox1->hide();
}

// Escape: the selector shows the cell's text again, so leaving it writes nothing new.
void TForm2::ComboBox1Cancel() {
    ComboBox1->showText(table_.cell(EditCol, ToneRow));
    ComboBox1KeyPress();
}

void TForm2::ComboBox1Exit() {
    StringGrid1->recordStep(ProgramText::StepCellEdit, {ToneRow}, [this] { writeToneChoice(); });
    ComboBox1->hide();
}

// The tone selector's choice goes into its cell; a typed text that means no tone
// leaves the cell as it was, with a note.
void TForm2::writeToneChoice() {
    if (const std::optional<QString> choice = ComboBox1->choice()) {
        table_.setCell(EditCol, ToneRow, *choice);
        return;
    }
    const QString typed = ComboBox1->typedText();
    ComboBox1->showText(table_.cell(EditCol, ToneRow));
    emit noted(describe(
        Problem(ProgramText::TypedToneRefused,
                {ToneRow, columnName(EditCol), Problem(ProgramText::PasteBadTone, {typed})})));
}

// Hidden, the window is left like any other: the frequency being typed is committed.
void TForm2::closeEvent(QCloseEvent* event) {
    if (windowState().testFlag(Qt::WindowActive))
        FormDeactivate();
    MdiChildWindow::closeEvent(event);
}

// Each showing, the first one and one after a close alike, starts in the grid.
void TForm2::showEvent(QShowEvent* event) {
    MdiChildWindow::showEvent(event);
    StringGrid1->setFocus(Qt::OtherFocusReason);
}

void TForm2::takeFocus() {
    StringGrid1->setFocus(Qt::OtherFocusReason);
}

void TForm2::FormActivate() {
    // A click into one of its controls keeps the focus there.
    if (!client()->isAncestorOf(focusWidget()))
        StringGrid1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm2::FormDeactivate() {
    bsSkinEdit1->hide();
    if (EditCol == ChannelTable::Frequency1 || EditCol == ChannelTable::Frequency2)
        commitEdit();
}

// Cells changed by other code (a file opened, a language applied) show in the open
// editors too, so a later key or focus change never writes an old text back.
void TForm2::followTable(int column, int row) {
    if (row == 0)
        nameEditors();
    const QString text = table_.cell(column, row);
    if (!bsSkinEdit1->isHidden() && column == EditCol && row == EditRow &&
        bsSkinEdit1->text() != text)
        bsSkinEdit1->setText(text);
    if (toneSelectorOpen() && column == EditCol && row == ToneRow &&
        ComboBox1->currentText() != text)
        ComboBox1->showText(text);
}

} // namespace vantrel
