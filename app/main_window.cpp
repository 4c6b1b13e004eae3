/*
 * Builds and runs the program's main frame: menus, a toolbar laid out from the kToolItems table, a
 * band selector on its own toolbar, and a status bar, with each action wired to the file and
 * compare commands, the radio dialogs and the child windows. The constructor needs a fixed order:
 * menus before the toolbar, which reads their actions and COM; the port menus after the toolbar,
 * whose COM buttons they take; settings last. attach() must come before the first show, because
 * windows_, files_ and compare_ are set only there and finishStart uses files_ unchecked. One
 * EditHistory is shared with the channel editor and the options window, and the Undo and Redo
 * items follow its changed signal. A language switch pushes the numbered texts to every window in
 * textWindows() and keeps them in appliedTexts_ for dialogs made later.
 */
#include "app/main_window.h"

#include "app/about_box.h"
#include "app/compare_commands.h"
#include "app/file_commands.h"
#include "app/help_window.h"
#include "app/load_language.h"
#include "app/logo_mdi_area.h"
#include "app/port_menu.h"
#include "app/qt_texts.h"
#include "app/recent_files_menu.h"
#include "app/restore_backup_dialog.h"
#include "codeplug/cell_words.h"
#include "codeplug/codeplug.h"
#include "codeplug/edit_history.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/grid_context_menu.h"
#include "codeplug/windows/options_window.h"
#include "file/backup_store.h"
#include "i18n/language_library.h"
#include "i18n/problem_text.h"
#include "i18n/program_texts.h"
#include "i18n/stored_texts.h"
#include "i18n/vocabulary.h"
#include "ports/port_caption.h"
#include "ports/port_probe.h"
#include "ports/serial_control.h"
#include "radio/windows/batch_write_dialog.h"
#include "radio/windows/connection_dialog.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "settings/settings_file.h"
#include "ui/accessibility.h"
#include "ui/pictures.h"
#include "ui/prompter.h"
#include "ui/screen_fit.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace vantrel {

namespace {

// The frame's starting size, handed to placeOnScreen in the constructor.
constexpr QSize kWindowSize(1055, 765);
// Room the toolbar row needs beyond its toolbars' own widths (their spacing).
constexpr int kToolBarSlack = 12;
// Every action button is fixed to this size, and the gaps and the band panel take its height, so
// the toolbar row is even.
constexpr QSize kButtonSize(37, 36);
// Icons are drawn at 30×30 inside the 37×36 buttons.
constexpr QSize kPictureSize(30, 30);
// The status bar is fixed to this height, whatever its labels ask for.
constexpr int kStatusBarHeight = 26;
constexpr int kNoteShownMs = 10000;    // long enough to read, gone before it misleads
// The constructor subtracts the button height plus 2 to place the logo in the area's own
// coordinates: (240, 152) − (0, 38) gives (240, 114).
constexpr QPoint kLogoPlace(240, 152); // from the toolbar's top edge
// Read and write the radio. Ctrl+R and Ctrl+W are standard keys (Refresh on some
// desktops, Close); Ctrl+Shift+R and Ctrl+Shift+W are in none of Qt's standard key sets.
const QKeySequence kReadShortcut(QStringLiteral("Ctrl+Shift+R"));
const QKeySequence kWriteShortcut(QStringLiteral("Ctrl+Shift+W"));

// A blank spacer as tall as a button; with line set it is drawn as a sunken vertical rule. It has
// no parent until the toolbar's addWidget adopts it.
QWidget* makeGap(int width, bool line) {
    auto* gap = new QFrame;
    gap->setFixedSize(width, kButtonSize.height());
    if (line)
        gap->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    return gap;
}

} // namespace

// A button for an action, or a gap.
struct TForm1::ToolItem {
    // Object name given to the button or gap; "Panel7" also marks where the band selector goes.
    const char* name;
    // Width of a gap; action buttons are fixed to kButtonSize, and Panel7 takes its width from
    // createBandSelector.
    int width;
    // Member pointer naming which QAction of TForm1 the button shows, resolved on this instance in
    // createToolBar.
    QAction* TForm1::*action; // null for a gap
    // 1-based index into COM; 0 together with a null action makes the entry a gap.
    int actionIndex;          // for the port buttons: which COM action
    // Name handed to pictureIcon for the button's icon.
    const char* picture;
    bool line; // a gap drawn as a dividing line
};

// Left-to-right order of the toolbar. Entries after "Panel7" go on BandBar. The eight entries with
// a member action take the tooltip hints in createToolBar in this order, so reordering them also
// reorders which hint each button gets.
const TForm1::ToolItem TForm1::kToolItems[] = {
    {"ToolButton1", 17, nullptr, 0, nullptr, true},
    {"ToolButton2", 37, &TForm1::N2, 0, "toolbar_new", false},
    {"ToolButton3", 37, &TForm1::O1, 0, "toolbar_open", false},
    {"ToolButton4", 37, &TForm1::S1, 0, "toolbar_save", false},
    {"ToolButton5", 15, nullptr, 0, nullptr, true},
    {"ToolButton14", 15, nullptr, 0, nullptr, true},
    {"ToolButton6", 37, &TForm1::N6, 0, "toolbar_read", false},
    {"ToolButton8", 37, &TForm1::N7, 0, "toolbar_write", false},
    {"ToolButton7", 15, nullptr, 0, nullptr, true},
    {"ToolButton21", 12, nullptr, 0, nullptr, true},
    {"ToolButton18", 37, &TForm1::N9, 0, "toolbar_channels", false},
    {"ToolButton19", 37, &TForm1::N11, 0, "toolbar_options", false},
    {"ToolButton22", 37, &TForm1::N18, 0, "toolbar_power", false},
    {"ToolButton15", 15, nullptr, 0, nullptr, true},
    {"ToolButton20", 12, nullptr, 0, nullptr, true},
    {"ToolButton31", 37, nullptr, 1, "toolbar_com1", false},
    {"ToolButton32", 37, nullptr, 2, "toolbar_com2", false},
    {"ToolButton33", 37, nullptr, 3, "toolbar_com3", false},
    {"ToolButton34", 37, nullptr, 4, "toolbar_com4", false},
    {"ToolButton11", 8, nullptr, 0, nullptr, true},
    {"ToolButton16", 20, nullptr, 0, nullptr, true},
    {"Panel7", 164, nullptr, 0, nullptr, false}, // the band selector
    {"ToolButton17", 8, nullptr, 0, nullptr, false},
    {"ToolButton9", 8, nullptr, 0, nullptr, false},
};

// The layout and menus are built here; the child windows and the file commands arrive later
// through attach().
TForm1::TForm1(Codeplug& codeplug, SerialControl& serialControl, const StartOptions& options)
    : codeplug_(codeplug), serialControl_(serialControl), options_(options),
      history_(new EditHistory(codeplug, this)),
      mdiArea_(new LogoMdiArea(picturePixmap(QStringLiteral("logo")),
                               kLogoPlace - QPoint(0, kButtonSize.height() + 2), this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vantrel"));
    // The program's icon, for each of its windows: the dialogs too, and the menu button
    // of each child window, whose style would read one from an image file otherwise.
    QApplication::setWindowIcon(pictureIcon(QStringLiteral("vantrel")));
    setCentralWidget(mdiArea_);
    // Menus first: createToolBar reads N2, O1 and the rest, and COM, which are made here.
    createMenus();
    createToolBar();
    // StatusBar1 takes the free width (stretch 1); DeviceLabel is a permanent widget, so it stays
    // at the right end.
    StatusBar1 = new QLabel;
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(StatusBar1, 1);
    DeviceLabel = new QLabel;
    DeviceLabel->setObjectName(QStringLiteral("DeviceLabel"));
    // Without a size grip nothing keeps the device's last letter off the window's edge.
    DeviceLabel->setContentsMargins(0, 0, 6, 0);
    statusBar()->addPermanentWidget(DeviceLabel);
    statusBar()->setFixedHeight(kStatusBarHeight);
    statusBar()->setSizeGripEnabled(false);
    // Set once in the bar, which measures what it is given: the start language
    // replaces this before any layout, and only its font is loaded.
    StatusBar1->setText(QStringLiteral("PARVEX专用调频手持对讲机PX-4410编程软件"));
    // After the toolbar and DeviceLabel: the port menu takes the COM buttons and the label.
    createPortMenus();
    placeOnScreen(*this, kWindowSize);
    setWindowMakers();
    // Last, because it rebuilds recentMenu_, shows devices through portMenu_ and binds ComboBox1,
    // all made above.
    restoreSettings();
}

// Each maker runs only when its window is first asked for, so these lambdas read windows_ at that
// moment; the batch and connection dialogs must not be asked for before attach().
void TForm1::setWindowMakers() {
    helpWindow_.setMaker([this] { return std::make_unique<HelpWindow>(this); });
    // The ports are looked up again at each opening.
    batchDialog_.setMaker([this] {
        auto dialog = std::make_unique<BatchWriteDialog>();
        // The editor is taken once, when the dialog is made, and kept in the commit callable.
        TForm2* editor = windows_->Form2;
        dialog->setWriteSource(
            &codeplug_, [editor] { return editor->commitEdit(); },
            [this] {
                // Asked each time the dialog wants it, so it sees the file name and the modified
                // flag as they are then.
                return BatchWriteDialog::SourceFile{currentFile(), modified()};
            });
        // The main frame and the two child windows, locked while the dialog works.
        dialog->setLockedWindows(lockedByDialogs());
        return dialog;
    });
    connectionDialog_.setMaker([this] {
        auto dialog = std::make_unique<ConnectionDialog>();
        dialog->setLockedWindows(lockedByDialogs());
        return dialog;
    });
}

TForm1::~TForm1() {
    // The child windows still commit and record while they are torn down after this
    // body: nothing they do may reach this window's half-destroyed parts.
    QObject::disconnect(history_, nullptr, this, nullptr);
    QObject::disconnect(&codeplug_.bands, nullptr, this, nullptr);
    // Writes the settings while the codeplug, the port and the recent list are still whole;
    // storeSettings resets settings_, so a second call does nothing.
    storeSettings();
}

// The AppWindows is kept by pointer and must outlive this window. The file commands reach the
// editor and this window only through the callables in Hooks.
void TForm1::attach(const AppWindows& windows) {
    windows_ = &windows;
    TForm2* editor = windows_->Form2;
    files_ = std::make_unique<FileCommands>(
        this, codeplug_,
        FileCommands::Hooks{[editor] { return editor->commitEdit(); },
                            [editor] { editor->clearFrequencyEditor(); },
                            [this] { applyTitleRule(); }, [this] { showTitle(); },
                            [this](const QString& path) {
                                // A file opened or saved goes to the top of the recent list, and
                                // the menu is rebuilt to show it.
                                recent_.add(path);
                                recentMenu_->rebuild();
                            }});
    files_->setEditHistory(history_);
    // The compare commands take the option labels from the options window, so differences are
    // named as that window names them.
    compare_ = std::make_unique<CompareCommands>(
        this, codeplug_, [editor] { return editor->commitEdit(); },
        [options = windows_->Form4](int field) { return options->optionLabel(field); });
    // The editor, the options window and the Edit menu share this one history, so Undo steps
    // through edits made in either window.
    windows_->Form2->setEditHistory(history_);
    // The channel grid's context menu offers the Edit menu's Undo and Redo.
    windows_->Form2->contextMenu()->setUndoActions(Undo1, Redo1);
    windows_->Form4->setEditHistory(history_);
    // What became of a typed frequency shows in the status bar for a while.
    connect(editor, &TForm2::noted, this,
            [this](const QString& text) { statusBar()->showMessage(text, kNoteShownMs); });
    // Before the first layout: words of the other language, measured once, would load
    // their font for nothing.
    switchLanguage(startLanguage(options_));
}

// Needs windows_, so it is valid only after attach().
QList<QWidget*> TForm1::lockedByDialogs() {
    return {this, windows_->Form2, windows_->Form4};
}

// For dialogs made after a language was applied; without any loaded language appliedTexts_ is
// empty and the dialog keeps its design texts.
void TForm1::adoptDialog(StayOnTopDialog& dialog, WindowTextsView& texts) {
    dialog.setLockedWindows(lockedByDialogs());
    if (appliedTexts_)
        texts.applyTexts(*appliedTexts_);
}

// 1-based: callers index COM with PortNumber() - 1.
int TForm1::PortNumber() const {
    return serialControl_.CommPort();
}

// Searches only ToolBar1, so it finds the action buttons by their kToolItems names; gaps are
// frames and items on BandBar are not its children, so both give null.
QToolButton* TForm1::toolButton(const QString& name) const {
    return ToolBar1->findChild<QToolButton*>(name);
}

// The captions set here are design texts; switchLanguage replaces them with the numbered texts in
// applyTexts and the program texts in applyProgramTexts.
void TForm1::createMenus() {
    auto action = [this](QMenu* menu, const char* name, const QString& caption,
                         QKeySequence shortcut = {}) {
        QAction* item = menu->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setShortcut(shortcut);
        // The toolbar gives many of these actions icons later; this keeps the menus text only.
        item->setIconVisibleInMenu(false);
        return item;
    };
    auto menu = [this](QMenu* parent, const char* name, const QString& caption) {
        // A null parent puts the menu on the menu bar; otherwise it becomes a submenu.
        QMenu* created = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        created->setObjectName(QLatin1String(name));
        return created;
    };

    N1 = menu(nullptr, "N1", QStringLiteral("文件(&F)"));
    N2 = action(N1, "N2", QStringLiteral("新建(&N)"), QKeySequence(QStringLiteral("Ctrl+N")));
    O1 = action(N1, "O1", QStringLiteral("打开(&O)"), QKeySequence(QStringLiteral("Ctrl+O")));
    S1 = action(N1, "S1", QStringLiteral("保存(&S)"), QKeySequence(QStringLiteral("Ctrl+S")));
    SaveAs1 = action(N1, "SaveAs1", QStringLiteral("另存为(&A)..."),
                     QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    RecentFiles1 = menu(N1, "RecentFiles1", QStringLiteral("最近使用的文件(&T)"));
    recentMenu_ = new RecentFilesMenu(recent_, RecentFiles1);
    connect(recentMenu_, &RecentFilesMenu::chosen, this, &TForm1::openRecent);
    N1->addSeparator();
    ExportCsv1 = action(N1, "ExportCsv1", QStringLiteral("导出信道到 CSV 文件(&E)..."));
    ExportGenericCsv1 =
        action(N1, "ExportGenericCsv1", QStringLiteral("导出为通用信道 CSV 文件(&G)..."));
    ImportCsv1 = action(N1, "ImportCsv1", QStringLiteral("从 CSV 文件导入信道(&I)..."));
    N1->addSeparator();
    RestoreBackup1 = action(N1, "RestoreBackup1", QStringLiteral("从备份恢复(&B)..."));
    N1->addSeparator();
    CompareRadio1 = action(N1, "CompareRadio1", QStringLiteral("与对讲机比较(&R)..."));
    CompareFile1 = action(N1, "CompareFile1", QStringLiteral("与文件比较(&F)..."));
    N1->addSeparator();
    N4 = action(N1, "N4", QStringLiteral("关闭(&C)"), QKeySequence(QStringLiteral("Ctrl+Q")));

    N5 = menu(nullptr, "N5", QStringLiteral("编辑(&P)"));
    // Undo and Redo start without text; showUndoItems, called from createUndoItems below, fills in
    // the history's wording.
    Undo1 = action(N5, "Undo1", QString(), QKeySequence(QStringLiteral("Ctrl+Z")));
    Redo1 = action(N5, "Redo1", QString());
    N5->addSeparator();
    N6 = action(N5, "N6", QStringLiteral("读频(&D)"), kReadShortcut);
    N7 = action(N5, "N7", QStringLiteral("写频(&W)"), kWriteShortcut);
    ProgramSeveral1 = action(N5, "ProgramSeveral1", QStringLiteral("批量写频(&V)..."));
    N5->addSeparator();
    N9 = action(N5, "N9", QStringLiteral("信道编辑(&C)"));
    N5->addSeparator();
    N11 = action(N5, "N11", QStringLiteral("功能选项(&F)"));
    N5->addSeparator();
    N18 = action(N5, "N18", QStringLiteral("功率调整(&P)"));
    N18->setEnabled(options_.service); // a dealers' service, off for everybody else

    N22 = menu(nullptr, "N22", QStringLiteral("选项(&O)"));
    N12 = menu(N22, "N12", QStringLiteral("通讯端口(&S)"));
    // Makes the COM items exclusive, so checking one port unchecks the others.
    auto* ports = new QActionGroup(this);
    // Ports run from 1 to PortCount while COM is 0-based, hence port - 1.
    for (int port = 1; port <= PortMap::PortCount; ++port) {
        const QString name = QStringLiteral("COM%1").arg(port);
        QAction* item =
            action(N12, name.toLatin1().constData(), QStringLiteral("COM&%1").arg(port));
        item->setCheckable(true);
        ports->addAction(item);
        COM[port - 1] = item;
        connect(item, &QAction::triggered, this, [this, port] { choosePort(port); });
    }
    TestConnection1 = action(N22, "TestConnection1", QStringLiteral("测试连接(&T)..."));
    connect(TestConnection1, &QAction::triggered, this, &TForm1::testConnection);
    N19 = menu(N22, "N19", QStringLiteral("语言(&L)"));
    N20 = action(N19, "N20", QStringLiteral("中文(&C)"));
    N21 = action(N19, "N21", QStringLiteral("&English"));
    N20->setCheckable(true);
    N21->setCheckable(true);
    // Only a starting state; switchLanguage sets both checks to the language actually applied.
    N20->setChecked(true);

    N13 = menu(nullptr, "N13", QStringLiteral("帮助(&H)"));
    N14 = action(N13, "N14", QStringLiteral("帮助(&C)..."));
    N13->addSeparator();
    N16 = action(N13, "N16", QStringLiteral("关于(&A)..."));

    // Needs history_, made in the constructor's initialiser list, and Undo1 and Redo1, made above.
    createUndoItems();
    connect(N2, &QAction::triggered, this, &TForm1::newFile);
    connect(O1, &QAction::triggered, this, &TForm1::openFile);
    connect(S1, &QAction::triggered, this, &TForm1::saveFile);
    connect(SaveAs1, &QAction::triggered, this, &TForm1::saveFile);
    connect(ExportCsv1, &QAction::triggered, this, [this] { files_->exportCsv(); });
    connect(ExportGenericCsv1, &QAction::triggered, this,
            [this] { files_->exportCsv(CsvLayout::Generic); });
    connect(ImportCsv1, &QAction::triggered, this, [this] { files_->importCsv(); });
    connect(RestoreBackup1, &QAction::triggered, this, &TForm1::restoreBackup);
    connect(N4, &QAction::triggered, this, &TForm1::closeProgram);
    connect(CompareRadio1, &QAction::triggered, this, &TForm1::compareWithRadio);
    connect(CompareFile1, &QAction::triggered, this, [this] { compare_->compareWithFile(); });
    connect(N6, &QAction::triggered, this, &TForm1::readFromRadio);
    connect(N7, &QAction::triggered, this, &TForm1::writeToRadio);
    connect(ProgramSeveral1, &QAction::triggered, this, &TForm1::programSeveralRadios);
    connect(N18, &QAction::triggered, this, &TForm1::adjustPower);
    connect(N9, &QAction::triggered, this, &TForm1::showChannelEditor);
    connect(N11, &QAction::triggered, this, &TForm1::showOptions);
    connect(N14, &QAction::triggered, this, &TForm1::showGuide);
    connect(N16, &QAction::triggered, this, &TForm1::showAbout);
    connect(N20, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("chinese")); });
    connect(N21, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("english")); });
}

void TForm1::createToolBar() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(kPictureSize);
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    const QStringList hints = {QStringLiteral("新建"),     QStringLiteral("打开"),
                               QStringLiteral("保存"),     QStringLiteral("读频"),
                               QStringLiteral("写频"),     QStringLiteral("信道编辑"),
                               QStringLiteral("功能选项"), QStringLiteral("功率调整")};
    int hint = 0;
    // Items up to Panel7 go on ToolBar1; from then on gaps go on the band selector's bar.
    QToolBar* bar = ToolBar1; // the band selector's own toolbar from the band selector on
    for (const ToolItem& item : kToolItems) {
        // A member action wins; otherwise a non-zero index picks a COM action, e.g. actionIndex 3
        // gives COM[2]; otherwise the entry is a gap or the band panel.
        QAction* action = item.action        ? this->*item.action
                          : item.actionIndex ? COM[item.actionIndex - 1]
                                             : nullptr;
        if (!action) {
            if (QLatin1String(item.name) == QLatin1String("Panel7")) {
                createBandSelector();
                bar = BandBar;
            } else {
                bar->addWidget(makeGap(item.width, item.line))
                    ->setObjectName(QLatin1String(item.name));
            }
            continue;
        }
        action->setIcon(pictureIcon(QLatin1String(item.picture)));
        // Only member actions take a hint, so the COM buttons do not use up the list; past its end
        // QStringList::value gives an empty tooltip.
        if (item.action)
            action->setToolTip(hints.value(hint++));
        // Action buttons always go on ToolBar1, whichever bar gaps currently go to.
        ToolBar1->addAction(action);
        // The QToolButton the toolbar made for the action; the name and the fixed size go on it
        // rather than on the action.
        QWidget* button = ToolBar1->widgetForAction(action);
        button->setObjectName(QLatin1String(item.name));
        button->setFixedSize(kButtonSize);
    }
}

// The port menu works on the COM actions and shows the chosen device in DeviceLabel; each COM
// toolbar button is attached with its 1-based port.
void TForm1::createPortMenus() {
    portMenu_ = new PortMenu(serialControl_, N12, COM, DeviceLabel, this);
    for (int port = 1; port <= PortMap::PortCount; ++port)
        portMenu_->attachButton(
            qobject_cast<QToolButton*>(ToolBar1->widgetForAction(COM[port - 1])), port);
    // A port picked on a COM button's list is the port used from then on.
    connect(portMenu_, &PortMenu::portBound, this, [this](int port) { COM[port - 1]->trigger(); });
}

void TForm1::createBandSelector() {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("Panel7"));
    // 164 matches the Panel7 width in kToolItems.
    panel->setFixedSize(164, kButtonSize.height());
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    // The list is made with its smaller font, the panel's: a font given to a list
    // afterwards makes its drop-down at once. The label keeps the window's size.
    QFont labelFont = panel->font();
    // Setting the size again, in whichever unit the font uses, marks it as set explicitly, so the
    // label keeps the window's size instead of inheriting the panel's 13-pixel font below.
    if (labelFont.pointSizeF() > 0)
        labelFont.setPointSizeF(labelFont.pointSizeF());
    else
        labelFont.setPixelSize(labelFont.pixelSize());
    QFont listFont = panel->font();
    listFont.setPixelSize(13);
    panel->setFont(listFont);
    Label1 = new QLabel(QStringLiteral("型号："), panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(labelFont);
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    // Of the 164-pixel panel, 8 go to margins and 113 to the list, leaving 43 for the label and
    // spacing.
    ComboBox1->setFixedWidth(113);
    // eventFilter swallows wheel events on this list.
    ComboBox1->installEventFilter(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    // A toolbar of its own: when the window is too narrow for both (a large scale),
    // it moves to a row of its own instead of hiding behind the toolbar's extension.
    BandBar = addToolBar(QStringLiteral("BandBar"));
    BandBar->setObjectName(QStringLiteral("BandBar"));
    BandBar->setMovable(false);
    BandBar->setFloatable(false);
    BandBar->setContextMenuPolicy(Qt::PreventContextMenu);
    BandBar->addWidget(panel);
}

// Example: hints of 700 and 180 plus 12 of slack need 892; at 1055 wide both share a row, at 880
// BandBar gets a break and a row of its own.
void TForm1::placeBandBar() {
    const bool fits =
        ToolBar1->sizeHint().width() + BandBar->sizeHint().width() + kToolBarSlack <= width();
    // Nothing to do when the break already matches; this keeps each resize from re-laying out the
    // toolbars.
    if (fits == !toolBarBreak(BandBar))
        return;
    if (fits)
        removeToolBarBreak(BandBar);
    else
        insertToolBarBreak(BandBar);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    placeBandBar();
}

// The list mirrors codeplug_.bands: refilled when its entries change, re-selected when its
// selection changes, and user picks go back to the model through the history.
void TForm1::bindBandSelector() {
    BandList& bands = codeplug_.bands;
    auto refill = [this, &bands] {
        // Blocked so refilling and setting the index raise no index signals of the list.
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->clear();
        ComboBox1->addItems(bands.entries());
        ComboBox1->setCurrentIndex(bands.selectedIndex());
    };
    refill();
    connect(&bands, &BandList::entriesChanged, this, refill);
    // Also follows selections made in code, such as the rollback in bandPicked and an undone band
    // change.
    connect(&bands, &BandList::selectionChanged, this, [this](int index) {
        const QSignalBlocker blocker(ComboBox1);
        ComboBox1->setCurrentIndex(index);
    });
    // Only a pick by the user is a band change.
    // The pick and the clearing it asks for are one step; a cancelled one is none.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this, &bands](int index) {
        history_->record(ProgramText::StepBandChange, {}, [this, &bands, index] {
            // Read before select so bandPicked can put the earlier band back on Cancel.
            const int previous = bands.selectedIndex();
            bands.select(index);
            bandPicked(previous);
        });
    });
}

// The settings file lives under options_.configDir; loadSettings also fills the band list, so the
// selector is bound only afterwards and its first refill shows the stored bands.
void TForm1::restoreSettings() {
    settings_ = std::make_unique<IniFile>(settingsPath(options_.configDir));
    const StoredSettings stored = loadSettings(*settings_, codeplug_.bands);
    recent_.load(*settings_);
    recentMenu_->rebuild();
    serialControl_.setPortMap(stored.ports);
    serialControl_.setCommPort(stored.portNumber);
    // Only checks the menu item; triggering the port, which also refreshes the device shown, waits
    // for finishStart.
    markPort(PortNumber());
    portMenu_->showDevices();
    bindBandSelector();
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Refused while the window is disabled, or when the user does not settle unsaved edits; before
    // attach() files_ is null and closing goes ahead.
    if (!isEnabled() || (files_ && !files_->settleUnsavedChanges())) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Rolling the wheel over the band list never changes the band.
    if (watched == ComboBox1 && event->type() == QEvent::Wheel)
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // shown_ keeps finishStart to the first show only; later shows after a minimise do nothing.
    if (!shown_) {
        shown_ = true;
        finishStart();
    }
}

void TForm1::finishStart() {
    // PortNumber() must be 1..PortCount, as it indexes COM; triggering runs choosePort, which
    // checks the item, sets the port and shows the device.
    COM[PortNumber() - 1]->trigger();
    // Said once here, in the applied language; the exit then keeps quiet about it.
    if (const Problem* unread = settings_->readProblem())
        prompter().error(this, describe(Problem(ProgramText::SettingsNotRead).withReason(*unread)));
    // The file named on the command line, in the applied language's words.
    files_->openNamed(options_.file);
}

void TForm1::switchLanguage(const QString& language) {
    const bool english = language == QLatin1String("english");
    // Checks follow the language asked for, whether or not a language file is found.
    N20->setChecked(!english);
    N21->setChecked(english);
    N20->setText(english ? QStringLiteral("&Chinese") : QStringLiteral("中文(&C)"));
    // The tone list's old off entry goes first; LoadLanguage or useFixedWords puts the new
    // language's entry back.
    codeplug_.tones.removeOffWord();
    applyQtTexts(language);
    const QStringList folders = options_.languageFolders.isEmpty()
                                    ? LanguageLibrary::defaultFolders()
                                    : options_.languageFolders;
    // The command-line folders win; without them the library's default folders are searched.
    if (const std::optional<LanguageLibrary> library = LanguageLibrary::open(language, folders)) {
        appliedTexts_ = LoadLanguage(*library, textWindows(), codeplug_);
        applyProgramTexts();
    } else if (storedTexts().OffWord.isEmpty())
        useFixedWords(language);
    // ifMade avoids making the help window just to ask whether it is visible.
    if (helpWindow_.ifMade() && helpWindow_.ifMade()->isVisible())
        showGuide(); // the open guide follows the language
}

// The dialogs not made yet take the texts as they are made.
QList<WindowTextsView*> TForm1::textWindows() {
    // The main frame first, then only the dialogs already made, then the two child windows, which
    // always exist after attach().
    QList<WindowTextsView*> windows{this};
    for (WindowTextsView* dialog : std::initializer_list<WindowTextsView*>{
             windows_->Form6.ifMade(), windows_->Form3.ifMade(), windows_->Form7.ifMade(),
             windows_->Form5.ifMade()})
        if (dialog)
            windows << dialog;
    return windows << windows_->Form2 << windows_->Form4;
}

void TForm1::applyTexts(const WindowTexts& texts) {
    // Numbered texts: 1 is the status line, 2 to 9 the button hints, 10 the band label, and 11 to
    // 25, 29 and 79 the menu captions below.
    StatusBar1->setText(texts.text(1));
    const std::pair<int, QAction*> hints[] = {{2, N2}, {3, O1}, {4, S1},  {5, N6},
                                              {6, N7}, {7, N9}, {8, N11}, {9, N18}};
    for (const auto& [id, action] : hints)
        action->setToolTip(texts.text(id));
    Label1->setText(texts.text(10));
    nameByLabel(Label1, ComboBox1);
    // A menu's title is the text of its action.
    const std::pair<int, QAction*> captions[] = {{11, N1->menuAction()},
                                                 {12, N2},
                                                 {13, O1},
                                                 {14, S1},
                                                 {15, N4},
                                                 {16, N5->menuAction()},
                                                 {17, N6},
                                                 {18, N7},
                                                 {19, N9},
                                                 {20, N11},
                                                 {21, N18},
                                                 {22, N12->menuAction()},
                                                 {23, N13->menuAction()},
                                                 {24, N14},
                                                 {25, N16},
                                                 {29, N19->menuAction()},
                                                 {79, N22->menuAction()}};
    for (const auto& [id, item] : captions)
        item->setText(texts.text(id));
}

// The CSV items are the program's own texts, loaded with the language.
void TForm1::applyProgramTexts() {
    // These items have no numbered text; they take the program texts that LoadLanguage loaded.
    SaveAs1->setText(programText(ProgramText::SaveAsItem));
    RecentFiles1->setTitle(programText(ProgramText::RecentFilesItem));
    ExportCsv1->setText(programText(ProgramText::ExportCsvItem));
    ExportGenericCsv1->setText(programText(ProgramText::ExportGenericCsvItem));
    ImportCsv1->setText(programText(ProgramText::ImportCsvItem));
    RestoreBackup1->setText(programText(ProgramText::RestoreBackupItem));
    CompareRadio1->setText(programText(ProgramText::CompareRadioItem));
    CompareFile1->setText(programText(ProgramText::CompareFileItem));
    TestConnection1->setText(programText(ProgramText::TestConnectionItem));
    ProgramSeveral1->setText(programText(ProgramText::ProgramSeveralItem));
    portMenu_->showDevices();
    // Undo and Redo take their captions from the history again.
    showUndoItems();
}

void TForm1::createUndoItems() {
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z.
    Redo1->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))});
    connect(Undo1, &QAction::triggered, this, [this] { travel(&EditHistory::undo); });
    connect(Redo1, &QAction::triggered, this, [this] { travel(&EditHistory::redo); });
    // Each recorded, undone or redone step refreshes the Undo and Redo captions and their enabled
    // state.
    connect(history_, &EditHistory::changed, this, &TForm1::showUndoItems);
    showUndoItems();
}

void TForm1::showUndoItems() {
    Undo1->setText(history_->undoText());
    Undo1->setEnabled(history_->canUndo());
    Redo1->setText(history_->redoText());
    Redo1->setEnabled(history_->canRedo());
}

void TForm1::travel(void (EditHistory::*move)()) {
    // The band before the step; when undo or redo changes the band, the title, which names the
    // band, is rebuilt.
    const QString band = codeplug_.bands.selectedText();
    (history_->*move)();
    if (codeplug_.bands.selectedText() != band)
        applyTitleRule();
}

// Without any language file the windows keep their design texts, but the channel
// words are fixed per language, and editing and writing need them.
void TForm1::useFixedWords(const QString& language) {
    // Only the four channel words are set, from the vocabulary of the chosen language; any other
    // name counts as Chinese.
    const VocabularyWords& words =
        vocabularyOf(language == QLatin1String("english") ? Language::English : Language::Chinese);
    StoredTexts& texts = storedTexts();
    texts.OffWord = words.OffWord;
    texts.HighWord = words.HighWord;
    texts.LowWord = words.LowWord;
    texts.OnWord = words.OnWord;
    // The tone list's off entry uses the same word as the channels.
    codeplug_.tones.setOffWord(words.OffWord);
}

// A switch from the menu also carries the words already in the channels.
void TForm1::chooseLanguage(const QString& language) {
    switchLanguage(language);
    // Runs after the switch, so the cells take the vocabulary of the language just applied.
    translateCells(codeplug_.channels, currentVocabulary(storedTexts()));
}

void TForm1::storeSettings() {
    if (!settings_)
        return;
    // Read before the file is reset: when reading failed at start the user was told then, so a
    // failed save stays quiet.
    const bool toldAtStart = settings_->readProblem() != nullptr;
    recent_.store(*settings_);
    const Result<> saved =
        saveSettings(*settings_, PortNumber(), codeplug_.bands, serialControl_.portMap());
    // From here settings_ is null, so later calls return at once.
    settings_.reset();
    // No parent window: this can run from the destructor.
    if (!saved && !toldAtStart)
        prompter().error(nullptr, describe(saved.problem()));
}

void TForm1::markPort(int port) {
    // Checks only the item for port; nothing is triggered.
    for (int n = 1; n <= PortMap::PortCount; ++n)
        COM[n - 1]->setChecked(n == port);
}

void TForm1::choosePort(int port) {
    markPort(port);
    serialControl_.setCommPort(port);
    portMenu_->showDevices();
}

void TForm1::testConnection() {
    // The connection dialog is made on first use through operator->.
    connectionDialog_->test(serialControl_.device(), portCaption(serialControl_, PortNumber()));
}

void TForm1::applyTitleRule() {
    // For example "Vantrel [band]"; showTitle then appends " - name.ext" for a current file and "
    // *" when modified.
    titleBase_ = QStringLiteral("Vantrel [") + ComboBox1->currentText() + QLatin1Char(']');
    showTitle();
}

void TForm1::showTitle() {
    QString title = titleBase_;
    // Only the file name is shown, without its folder.
    if (files_ && !files_->currentFile().isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(files_->currentFile()).fileName();
    if (files_ && files_->modified())
        title += QStringLiteral(" *");
    setWindowTitle(title);
}

void TForm1::readApplied() {
    files_->readApplied();
    applyTitleRule();
}

void TForm1::written() {
    files_->written();
}

QString TForm1::currentFile() const {
    return files_ ? files_->currentFile() : QString();
}

bool TForm1::modified() const {
    return files_ && files_->modified();
}

// Cancel keeps the channels and the options and puts the previous band back, so the
// band shown is the one they were made for.
void TForm1::bandPicked(int previousBand) {
    const StoredTexts& texts = storedTexts();
    // Runs inside the recorded band-change step. Confirming clears the options and channels for
    // the new band; cancelling selects the previous band again, and the selectionChanged
    // connection puts the list back.
    if (prompter().confirm(this, texts.ConfirmCaption, texts.BandChangePrompt))
        ClearCodeplug(codeplug_.options, codeplug_.channels);
    else
        codeplug_.bands.select(previousBand);
    applyTitleRule();
}

void TForm1::openByDialogRule(StayOnTopDialog* dialog) {
    // The port is probed before any radio dialog opens; on failure the dialog stays closed and the
    // problem is shown under the port-failed message.
    const Result<> probe = probePort(serialControl_.device());
    if (!probe) {
        const StoredTexts& texts = storedTexts();
        prompter().information(this, texts.PortFailedCaption,
                               texts.PortFailedMessage + QStringLiteral("\n\n") +
                                   describe(probe.problem()));
        return;
    }
    dialog->showCentred();
    dialog->lockWindows();
}

void TForm1::newFile() {
    files_->newCodeplug();
}
void TForm1::openFile() {
    files_->open();
}
void TForm1::saveFile() {
    files_->save();
}
// The backups live where the store says ($XDG_DATA_HOME), so tests can point it
// elsewhere.
void TForm1::restoreBackup() {
    // An empty path means the user chose nothing.
    const RestoreBackupDialog::Choice chosen = RestoreBackupDialog::choose(BackupStore(), this);
    if (chosen.path.isEmpty())
        return;
    // Written back as it was taken: the windows' data stay as they are.
    if (chosen.writeToRadio) {
        openByDialogRule(windows_->Form3);
        // openByDialogRule may refuse when the port fails, so the backup is written only when the
        // dialog actually opened.
        if (windows_->Form3->isVisible())
            windows_->Form3->writeBackup(chosen.path);
        return;
    }
    // Opened as a copy of the backup, the path given through the callable.
    files_->openCopy([&chosen] { return chosen.path; });
}

// A file gone since it was used is named and dropped from the list; the others open
// as Open opens them.
void TForm1::openRecent(const QString& path) {
    if (!QFileInfo::exists(path)) {
        prompter().error(
            this, programText(ProgramText::RecentFileMissing).arg(QDir::toNativeSeparators(path)));
        recent_.remove(path);
        recentMenu_->rebuild();
        return;
    }
    files_->openChosen(path);
}

void TForm1::closeProgram() {
    close();
}
// The question comes before the read dialog opens: the user settles the edits before
// anything touches the radio, and a completed read is never thrown away by a Cancel.
void TForm1::readFromRadio() {
    if (!files_->settleUnsavedChanges())
        return;
    // An empty target makes the read dialog a plain read, clearing any compare target left from
    // compareWithRadio.
    windows_->Form6->setCompareTarget({});
    openByDialogRule(windows_->Form6);
}

void TForm1::compareWithRadio() {
    // With a target set, the read dialog passes the radio's content to the comparison.
    windows_->Form6->setCompareTarget(
        [this](const RadioContent& content) { compare_->compareWithRadio(content); });
    openByDialogRule(windows_->Form6);
}
void TForm1::writeToRadio() {
    openByDialogRule(windows_->Form3);
}
void TForm1::programSeveralRadios() {
    // The batch dialog skips the single-port probe; its port list is read again at each opening.
    batchDialog_->setPorts(BatchWriteDialog::portsOf(serialControl_));
    batchDialog_->showCentred();
    batchDialog_->lockWindows();
}
void TForm1::adjustPower() {
    openByDialogRule(windows_->Form7);
}
void TForm1::showChannelEditor() {
    // The channel editor and options window always exist and are only brought back, never made
    // here.
    windows_->Form2->bringBack();
}
void TForm1::showOptions() {
    windows_->Form4->bringBack();
}

void TForm1::showGuide() {
    // The guide's language follows the English check rather than a stored name.
    const QString language =
        N21->isChecked() ? QStringLiteral("english") : QStringLiteral("chinese");
    // The guide is titled with the Help menu's caption without its accelerator marker.
    helpWindow_->showGuide(language, withoutAccelerator(N13->menuAction()->text()));
}

void TForm1::showAbout() {
    // The about box locks the other windows before it shows, the reverse of the radio dialogs'
    // order.
    windows_->Form5->lockWindows();
    windows_->Form5->showCentred();
}

} // namespace vantrel
