#pragma once

#include "codeplug/windows/channel_grid.h"
#include "codeplug/windows/channel_grid_model.h"
#include "i18n/result.h"
#include "i18n/window_texts.h"
#include "ui/mdi_child_window.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrel {

class BandList;
class ChannelGridModel;
class ChannelRowCommands;
class ChannelTable;
class EditHistory;
class FrequencyKeyFilter;
class GridContextMenu;
class ToneList;
class ToneSelector;

// Form2, the channel editor: the sixteen channels in a grid inside the main frame,
// edited in place through a frequency editor and a tone selector over the opened
// cell, with buttons that move a channel up or down or delete it. It is a view of the
// ChannelTable: every change goes through the table and every change of the table
// shows at once.
class TForm2 : public MdiChildWindow, public WindowTextsView {
    Q_OBJECT
public:
    TForm2(ChannelTable& table, ToneList& tones, QWidget* parent = nullptr);
    ~TForm2() override;

    bool EditorHidden() const { return hiddenByClose(); }

    // Commits the cell being edited (with the choice of an open tone selector); shows
    // the message and returns false when its frequency is not a number (the cell then
    // keeps its text).
    bool commitEdit();
    // Empties the frequency editor's text.
    void clearFrequencyEditor();
    // Frequencies outside the band selected in the list are shown tinted.
    void showBandOf(const BandList& bands);
    // What flags a cell Write would refuse (see ChannelGridModel).
    void setWriteCheck(CellWriteCheck check);

    // The tone selector over an opened tone cell, made the first time it is needed:
    // an editable list is about half of this window's making, and many sessions never
    // open one.
    ToneSelector* toneSelector();

    // Where every change made here is kept as a step to undo (none: not kept).
    void setEditHistory(EditHistory* history) { StringGrid1->setEditHistory(history); }

    // Texts 30..34: the title and the buttons.
    void applyTexts(const WindowTexts& texts) override;

    // The row commands: the clipboard, the context menu and the buttons that move or
    // delete channels.
    ChannelRowCommands& rowCommands() const { return *rowCommands_; }
    GridContextMenu* contextMenu() const;

    // The cell last opened; EditRow also follows a channel moved up or down.
    int EditCol = 0;
    int EditRow = 0;
    // The row for which the tone selector was last opened.
    int ToneRow = 0;

signals:
    // A note for the status bar, in the language applied: a typed frequency that was
    // clamped or raised to the raster, and what it became; a typed tone refused.
    void noted(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void takeFocus() override;
    // The grid takes what the window gains or loses; the buttons keep to the bottom.
    void clientResized(QSize size) override;

private:
    ChannelGrid* StringGrid1;
    ToneSelector* ComboBox1 = nullptr; // made by toneSelector()
    QLabel* ToneLabel; // names the tone selector for assistive technology; never shown
    QLineEdit* bsSkinEdit1;
    QPushButton* TeButton1; // exit
    QPushButton* TeButton2; // channel up
    QPushButton* TeButton3; // channel down
    QPushButton* TeButton4; // channel delete

    void buildEditors();
    void connectHandlers();

    bool StringGrid1SelectCell(int column, int row);
    void StringGrid1Click();
    void StringGrid1Activate();
    void StringGrid1Delete();
    void StringGrid1KeyPress(QChar typed);
    void StringGrid1Enter();
    void bsSkinEdit1KeyPress(); // Enter; the other keys are ruled by FrequencyKeyFilter
    void bsSkinEdit1KeyUp();
    void ComboBox1KeyPress();
    void ComboBox1Cancel();
    void ComboBox1Exit();
    void writeToneChoice();
    void FormActivate();
    void FormDeactivate();

    Result<> commitCell();
    void noteAdjustment(const QString& typed);
    void leaveEditorBy(int key);
    void cancelFrequencyEdit();
    void startTyping(const QString& text);
    bool toggleCellOpen() const;
    void openFrequencyEditor();
    void openToneSelector();
    bool toneSelectorOpen() const;
    void hideToneSelector();
    void nameEditors();
    void toggleCell(const QString& onWord, const QString& offWord);
    bool frequencyCellOpen() const;
    // The grid's current cell is the one opened, with its editor shown where it has one.
    bool currentCellOpen() const;
    QPoint editorPlace() const;
    void followTable(int column, int row);
    // A cell edit begins: the state now is where its step starts.
    void holdEditStart();

    ChannelTable& table_;
    ToneList& tones_;
    std::unique_ptr<ChannelRowCommands> rowCommands_;
    ChannelGridModel* gridModel_;
    FrequencyKeyFilter* frequencyKeys_;
    bool reportingError_ = false;
    QString textBeforeEdit_; // the frequency cell's text when its editor opened
};

} // namespace vantrel
