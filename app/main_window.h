#pragma once

#include "app/app_windows.h"
#include "app/made_when_needed.h"
#include "i18n/window_texts.h"
#include "settings/ini_file.h"
#include "settings/port_map.h"
#include "settings/recent_files.h"
#include "settings/start_options.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QToolBar;
class QToolButton;

namespace vantrel {

struct Codeplug;
class EditHistory;
class HelpWindow;
class BatchWriteDialog;
class SerialControl;
class StayOnTopDialog;
class LogoMdiArea;
class PortMenu;
class ConnectionDialog;
class FileCommands;
class CompareCommands;
class RecentFilesMenu;

// Form1, the main window: the frame of the two child windows, with the menus, the
// toolbar with the band selector, and the status bar. It remembers the port and the
// bands in the settings file between runs; the chosen port lives in the serial
// control.
class TForm1 : public QMainWindow, public WindowTextsView {
    Q_OBJECT
public:
    TForm1(Codeplug& codeplug, SerialControl& serialControl, const StartOptions& options);
    ~TForm1() override;

    // Hands over the program's windows, which outlive this one; called once, before
    // showing.
    void attach(const AppWindows& windows);
    // Takes in a dialog made later: it locks this window and the child windows while
    // open, and shows the language applied.
    void adoptDialog(StayOnTopDialog& dialog, WindowTextsView& texts);
    LogoMdiArea* mdiArea() const { return mdiArea_; }

    // The chosen port 1..4, as the serial control holds it.
    int PortNumber() const;
    QToolButton* toolButton(const QString& name) const;
    // The user's changes to the band, the options and the channels, to undo and redo.
    EditHistory& editHistory() const { return *history_; }

    // Main window title from the selected band: "Vantrel [136-174MHz]", followed by
    // the current file's name and a mark for unsaved changes (showTitle).
    void applyTitleRule();
    // The title with the band as the title rule last set it ("Vantrel" before that),
    // then " - " and the current file's name when there is one, then " *" when the
    // windows hold unsaved changes.
    void showTitle();

    // The radio now holds what the windows show: a complete read was applied (it
    // also runs the title rule), or a write succeeded.
    void readApplied();
    void written();
    // The current file; empty when there is none.
    QString currentFile() const;
    bool modified() const;

    // Texts 1..25, 29 and 79: the status line, the menus, their items and hints, the
    // band label.
    void applyTexts(const WindowTexts& texts) override;

    // The commands of the menus and the toolbar, by the items that give them.
    void newFile();  // File -> New (N2)
    void openFile(); // File -> Open (O1)
    // File -> Save (S1) and Save as: the save dialog, starting at the current file.
    void saveFile();
    void closeProgram(); // File -> Close (N4)
    // File -> Recent files: a file still there opens as Open opens it; a missing one is
    // named in a message and dropped from the list.
    void openRecent(const QString& path);
    // File -> Restore from backup: the unsaved-changes question, then the backups to
    // pick from; the one picked is opened as Open does.
    void restoreBackup();
    // Edit -> Read (N6): the unsaved-changes question, then the read dialog.
    void readFromRadio();
    // File -> Compare with radio: the read dialog, whose complete read is compared
    // with the windows instead of applied.
    void compareWithRadio();
    void writeToRadio(); // Edit -> Write (N7): the write dialog
    // Edit -> Program several radios: the codeplug to many radios at once.
    void programSeveralRadios();
    void adjustPower();       // Edit -> Power (N18): the power dialog
    void showChannelEditor(); // Edit -> Channels (N9)
    void showOptions();       // Edit -> Options (N11)
    // Help -> Contents (N14): the user guide in the applied language.
    void showGuide();
    void showAbout(); // Help -> About (N16)
    // Options -> Port -> COMn: the port the radio work uses.
    void choosePort(int port);
    // Options -> Test connection: the handshake and the end command on the chosen port.
    void testConnection();
    // Language -> Chinese (N20) or English (N21), "chinese" or "english": the windows'
    // texts and the words already in the channels.
    void chooseLanguage(const QString& language);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // While a dialog is open the main window takes no input, its close box included.
    void closeEvent(QCloseEvent* event) override;
    // The band selector ignores the mouse wheel: a scroll past the toolbar must not
    // change the band the next write sends.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After the user picked a band; previousBand is the index selected before.
    void bandPicked(int previousBand);

    // One item of the toolbar, and the items left to right.
    struct ToolItem;
    static const ToolItem kToolItems[];

    // Menus and their items (a menu item and its toolbar button share one action).
    QMenu *N1, *N5, *N22, *N12, *N19, *N13;
    QAction *N2, *O1, *S1, *N4;            // File
    QAction* SaveAs1;                      // File: always asks where
    QMenu* RecentFiles1;                   // File: the files used last
    QAction* RestoreBackup1;               // File: a backup taken before a write
    QAction *ExportCsv1, *ImportCsv1;      // File: the channels as CSV
    QAction* ExportGenericCsv1;            // File: the channels as the amateur tools' CSV
    QAction *CompareRadio1, *CompareFile1; // File: what differs from the radio, a file
    QAction *Undo1, *Redo1;                // Edit: the last step, named
    QAction *N6, *N7, *N9, *N11, *N18;     // Edit
    QAction* ProgramSeveral1;              // Edit: the codeplug to many radios at once
    std::array<QAction*, PortMap::PortCount> COM;
    QAction* TestConnection1; // Options
    QAction *N20, *N21;       // Language
    QAction *N14, *N16;       // Help
    QToolBar* ToolBar1;
    QToolBar* BandBar; // the band selector
    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* StatusBar1;
    QLabel* DeviceLabel; // status bar: the device of the chosen port

    void restoreSettings();
    void finishStart();
    void storeSettings();

    void createMenus();
    void createToolBar();
    void createBandSelector();
    // The band selector's toolbar beside the others, or below them when they do not fit.
    void placeBandBar();
    void bindBandSelector();
    void markPort(int port);
    // The list of ports present in the port menu and on the COM buttons.
    void createPortMenus();
    // Ticks the language's menu item, drops the old off entry of the tone list and
    // applies the language's texts (nothing changes when its file is missing).
    void switchLanguage(const QString& language);
    void useFixedWords(const QString& language);
    // The windows showing numbered texts, in the order of their first text.
    QList<WindowTextsView*> textWindows();
    // The windows a dialog disables while it is open.
    QList<QWidget*> lockedByDialogs();
    void applyProgramTexts();
    // The Undo and Redo items name their steps in the language applied now.
    void showUndoItems();
    void createUndoItems();
    // Undo or redo, then the title follows a band put back.
    void travel(void (EditHistory::*move)());
    // How the windows made when first asked for are made.
    void setWindowMakers();
    // Opens a radio dialog when its port exists and is free.
    void openByDialogRule(StayOnTopDialog* dialog);

    Codeplug& codeplug_;
    SerialControl& serialControl_;
    StartOptions options_;
    std::unique_ptr<IniFile> settings_;
    // Windows made when first asked for. The guide lies beside this window; the two
    // dialogs are windows of their own (the locked main window must not disable them).
    MadeWhenNeeded<HelpWindow> helpWindow_;
    MadeWhenNeeded<BatchWriteDialog> batchDialog_;
    MadeWhenNeeded<ConnectionDialog> connectionDialog_;
    const AppWindows* windows_ = nullptr;
    // The texts of the language applied last; none while none could be read.
    std::optional<WindowTexts> appliedTexts_;
    EditHistory* history_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<CompareCommands> compare_;
    LogoMdiArea* mdiArea_;
    PortMenu* portMenu_ = nullptr;
    RecentFiles recent_;
    RecentFilesMenu* recentMenu_ = nullptr;
    bool shown_ = false;
    // "Vantrel [band]" once the title rule has run; "Vantrel" until then.
    QString titleBase_ = QStringLiteral("Vantrel");
};

} // namespace vantrel
