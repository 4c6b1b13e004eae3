/*
 * Checks what Qt's accessibility interface exposes from the program's windows, offscreen. hear()
 * records every update event and every program announcement into the global heard list, and the
 * helpers read names, label relations and table interfaces as a screen reader would. init() gives
 * each test a fresh ScriptedPrompter and AppFixture and clears heard, and cleanup() drops the
 * fixture before the prompter. The tests cover the names of focusable controls, labels after a
 * language switch, grid headers and cells, alerts from reads, batch writes, connection tests and
 * message boxes, and layout on a 1366 x 768 screen at scale 2.
 */
#include "app/about_box.h"
#include "app/logo_mdi_area.h"
#include "app/main_window.h"
#include "codeplug/channel_table.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/channel_grid.h"
#include "codeplug/windows/options_window.h"
#include "radio/windows/batch_write_dialog.h"
#include "radio/windows/connection_dialog.h"
#include "radio/windows/power_dialog.h"
#include "radio/windows/read_dialog.h"
#include "radio/windows/write_dialog.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"
#include "support/scripted_prompter.h"
#include "support/sim_transcript.h"
#include "support/simulated_radio.h"
#include "ui/accessibility.h"
#include "ui/prompter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace vantrel;

namespace {

// What assistive technology was told: the events sent, with the name of the object
// (or table cell) each is about as it read when sent, and a value change's value.
struct HeardEvent {
    QAccessible::Event type;
    // Kept only to compare against; heardAlert never dereferences it, so an object deleted since
    // is harmless.
    QObject* object;
    // Read at the moment the event is sent, because a label's text can change afterwards.
    QString name;
    QVariant value;
};
// Global so the plain function handlers can reach it; tests clear it just before acting, so
// earlier events cannot match.
QList<HeardEvent> heard;

void hear(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    HeardEvent entry{
        event->type(), event->object(), about ? about->text(QAccessible::Name) : QString(), {}};
    // Only a ValueChanged event carries a value, and the cast relies on this type check.
    if (event->type() == QAccessible::ValueChanged)
        entry.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    heard << entry;
}

QString nameOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    // Empty when the object has no accessible interface.
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// The labels the bus relates a control to (its buddies); a screen reader says them
// before a list's text, which on Linux is the list's name.
QStringList labelsOf(QObject* object) {
    QStringList labels;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    if (!accessible)
        return labels;
    const auto related = accessible->relations(QAccessible::Label);
    for (const auto& [label, relation] : related)
        labels << label->text(QAccessible::Name);
    return labels;
}

// Labels come first, then the own name, with empty parts dropped: a list labelled "Squelch" with
// no name gives "Squelch", and one also named "Scan" gives "Squelch, Scan".
QString spokenName(QObject* object) {
    QStringList said = labelsOf(object) << nameOf(object);
    said.removeAll(QString());
    return said.join(QStringLiteral(", "));
}

// A null object matches alerts about any object; containing is a substring test, so an empty text
// matches every alert of that object.
bool heardAlert(QObject* object, const QString& containing) {
    for (const HeardEvent& event : heard)
        if (event.type == QAccessible::Alert && (!object || event.object == object) &&
            event.name.contains(containing))
            return true;
    return false;
}

// The controls the keyboard reaches (Tab or a click), visible now or not.
QList<QWidget*> focusable(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == window->window())
            found << widget;
    return found;
}

// Each entry reads "window/object ClassName", so a failure names the control; a name of only
// spaces counts as missing.
QStringList unnamed(const QList<QWidget*>& windows) {
    QStringList missing;
    for (QWidget* window : windows)
        for (QWidget* widget : focusable(window))
            if (spokenName(widget).trimmed().isEmpty())
                missing << window->objectName() + QLatin1Char('/') + widget->objectName() +
                               QLatin1Char(' ') + QLatin1String(widget->metaObject()->className());
    return missing;
}

QAccessibleTableInterface* tableOf(QWidget* view) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
    // Null when the view has no accessible interface or it is not a table.
    return accessible ? accessible->tableInterface() : nullptr;
}

// The logical size of a 1366 x 768 screen at QT_SCALE_FACTOR=2.
constexpr QSize kScaledScreen(683, 384);

} // namespace

// What a screen reader finds in the windows and hears from them, driven through Qt's
// accessibility interface offscreen; and the windows at a large scale.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void listsAreNamedByTheirLabels_data();
    void listsAreNamedByTheirLabels();
    void gridReadsCaptionsAsHeadersAndCellsByChannel_data();
    void gridReadsCaptionsAsHeadersAndCellsByChannel();
    void gridLooksAsBefore();
    void readAnnouncesProgressAndResult();
    void batchRowSaysWhyItFailed();
    void connectionTestIsNamedAndHeard();
    void messageBoxesAreAlertsWithTheirText_data();
    void messageBoxesAreAlertsWithTheirText();
    void largeScaleReachesEveryChannelAndButton();
    void largeScaleKeepsTheBandSelectorInView();
    void largeScaleSeveralRadiosWindowFits();

private:
    VantrelApp& start(const QString& language);
    std::unique_ptr<AppFixture> fixture_;
    std::unique_ptr<ScriptedPrompter> prompter_;
};

void TestAccessibility::initTestCase() {
    // Where a bridge is active Qt hands its events to the handler; offscreen there is
    // none, and the program's own announcements are heard through its observer.
    QAccessible::installUpdateHandler(hear);
    // Without activation, Qt does not pass update events to the handler.
    QAccessible::setActive(true);
    setAnnouncementObserver(hear);
}

void TestAccessibility::init() {
    heard.clear();
    prompter_ = std::make_unique<ScriptedPrompter>();
    fixture_ = std::make_unique<AppFixture>();
}

void TestAccessibility::cleanup() {
    // The program ends first, while the scripted prompter is still installed.
    fixture_.reset();
    prompter_.reset();
}

VantrelApp& TestAccessibility::start(const QString& language) {
    StartOptions options;
    options.language = language;
    return fixture_->start(options);
}

// Each window's focusable controls, in the language started with and after a switch.
void TestAccessibility::everyFocusableControlIsNamed_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("switchTo"); // a menu item; none: no switch
    QTest::newRow("english") << "english"
                             << "";
    QTest::newRow("chinese") << "chinese"
                             << "";
    // N20 is the switch to Chinese, as listSareNamedByTheirLabels uses it.
    QTest::newRow("english, then chinese") << "english"
                                           << "N20";
}

void TestAccessibility::everyFocusableControlIsNamed() {
    QFETCH(QString, language);
    QFETCH(QString, switchTo);
    VantrelApp& app = start(language);
    if (!switchTo.isEmpty())
        command(app, switchTo)->trigger();
    // The several-radios dialog is not one of the app's windows, so one is built here with a port,
    // giving its row controls to check.
    BatchWriteDialog several;
    several.setPorts({{QStringLiteral("COM1 (/dev/ttyUSB0)"), QStringLiteral("/dev/ttyUSB0")}});
    const QList<QWidget*> windows{app.Form1, app.Form2, app.Form3, app.Form4,
                                  app.Form5, app.Form6, app.Form7, &several};
    const QStringList missing = unnamed(windows);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

// The option lists, the band selector and the grid carry names in the language
// applied, and switch with it.
void TestAccessibility::listsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("squelch");
    QTest::addColumn<QString>("scan");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("tone");
    QTest::newRow("english") << "english"
                             << "Squelch"
                             << "Scan"
                             << "Model"
                             << "Channels"
                             << "Channel 1, RX tone";
    QTest::newRow("chinese") << "chinese"
                             << "静噪电平"
                             << "扫描允许"
                             << "型号"
                             << "信道表"
                             << "信道 1 的接收亚音";
}

void TestAccessibility::listsAreNamedByTheirLabels() {
    QFETCH(QString, language);
    QFETCH(QString, squelch);
    QFETCH(QString, scan);
    QFETCH(QString, band);
    QFETCH(QString, grid);
    QFETCH(QString, tone);
    // Started in the other language, then switched: the names must follow.
    VantrelApp& app = start(language == QLatin1String("english") ? "chinese" : "english");
    app.Form2->toneSelector(); // made, as when a tone cell was opened before
    // N21 switches to English and N20 to Chinese, always the language the app did not start in.
    command(app, language == QLatin1String("english") ? "N21" : "N20")->trigger();
    QCOMPARE(labelsOf(optionList(app, FunctionOptions::Squelch)), QStringList{squelch});
    QCOMPARE(optionList(app, FunctionOptions::Squelch)->accessibleName(), squelch);
    QCOMPARE(labelsOf(optionList(app, FunctionOptions::Scan)), QStringList{scan});
    // The label keeps its colon, a full-width one in Chinese, while the accessible name on the
    // next line has none: "Model:" against "Model".
    QCOMPARE(labelsOf(bandSelector(app)), QStringList{band + (language == "english" ? ":" : "：")});
    QCOMPARE(bandSelector(app)->accessibleName(), band);
    QCOMPARE(nameOf(control<ChannelGrid>(app.Form2, QStringLiteral("StringGrid1"))), grid);
    // ComboBox1 on the editor is the tone selector, whose label names both the channel and the
    // column.
    QCOMPARE(labelsOf(control<QWidget>(app.Form2, QStringLiteral("ComboBox1"))), QStringList{tone});
}

void TestAccessibility::gridReadsCaptionsAsHeadersAndCellsByChannel_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QString>("toneCell");
    QTest::addColumn<QString>("emptyCell");
    QTest::newRow("english") << "english"
                             << QStringList{"CH",      "RX freq", "RX tone", "TX freq",
                                            "TX tone", "Power",   "Scan",    "Busy lock"}
                             << "Channel 3, RX tone: 88.5"
                             << "Channel 16, TX freq:";
    QTest::newRow("chinese") << "chinese"
                             << QStringList{"信道",     "接收频率", "接收亚音", "发射频率",
                                            "发射亚音", "功率",     "扫描添加", "繁忙锁定"}
                             << "信道 3 的接收亚音：88.5"
                             << "信道 16 的发射频率：";
}

void TestAccessibility::gridReadsCaptionsAsHeadersAndCellsByChannel() {
    QFETCH(QString, language);
    QFETCH(QStringList, headers);
    QFETCH(QString, toneCell);
    QFETCH(QString, emptyCell);
    VantrelApp& app = start(language);
    // Only channel 3 is filled, so channel 16 stays empty for the empty-cell check.
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 3, QStringLiteral("145.00000"));
    app.codeplug.channels.setCell(ChannelTable::Tone1, 3, QStringLiteral("88.5"));
    auto* grid = control<ChannelGrid>(app.Form2, QStringLiteral("StringGrid1"));
    QAccessibleTableInterface* table = tableOf(grid);
    QVERIFY(table);
    QCOMPARE(table->columnCount(), int(headers.size()));
    for (int column = 0; column < headers.size(); ++column) {
        QCOMPARE(table->columnDescription(column), headers[column]);
        // Qt hands the header cells to the caller, unregistered: registering them hands
        // them to Qt's cache, whose delete is the only one open to us.
        const QList<QAccessibleInterface*> header =
            table->cellAt(1, column)->tableCellInterface()->columnHeaderCells();
        // The name and the count are copied before the header cells are deleted, and compared only
        // after, so a failing comparison cannot return early and leak them.
        const QString name =
            header.size() == 1 ? header.first()->text(QAccessible::Name) : QString();
        const qsizetype count = header.size();
        for (QAccessibleInterface* cell : header)
            QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
        QCOMPARE(count, 1);
        QCOMPARE(name, headers[column]);
    }
    QCOMPARE(table->cellAt(3, ChannelTable::Tone1)->text(QAccessible::Name), toneCell);
    // An empty cell's name ends at the colon, with no value after it.
    QCOMPARE(table->cellAt(16, ChannelTable::Frequency2)->text(QAccessible::Name), emptyCell);
    // The row's description ends with the channel number.
    QVERIFY(table->rowDescription(3).endsWith(QLatin1String("3")));
    // A cell Write would refuse says why, as its tool tip does.
    app.codeplug.channels.setCell(ChannelTable::Tone2, 3, QStringLiteral("D800N"));
    const QString why = table->cellAt(3, ChannelTable::Tone2)->text(QAccessible::Description);
    QVERIFY(!why.isEmpty());
    // The description must equal the tool tip the model gives that cell, word for word.
    QCOMPARE(why, grid->model()->index(3, ChannelTable::Tone2).data(Qt::ToolTipRole).toString());
}

// The captions stay a row of cells on the screen: no header shows, the grid is as tall.
void TestAccessibility::gridLooksAsBefore() {
    VantrelApp& app = start(QStringLiteral("english"));
    auto* grid = control<ChannelGrid>(app.Form2, QStringLiteral("StringGrid1"));
    QVERIFY(!grid->horizontalHeader()->isVisible());
    QVERIFY(!grid->verticalHeader()->isVisible());
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("RX freq"));
    // A top of 0 means no header row sits above the caption row.
    QCOMPARE(grid->visualRect(grid->model()->index(0, 0)).top(), 0);
}

// A read is heard when it ends: its success count is read out.
void TestAccessibility::readAnnouncesProgressAndResult() {
    const SimTranscript transcript;
    SimMemory memory;
    memory.setBlock(0x03C0, block("F805FF01FF02FEFF")); // the options
    memory.setBlock(0x03E0, block("00400047FFFFFFFF")); // 400-470MHz
    SimulatedRadio radio(transcript.options(memory));
    VantrelApp& app = fixture_->startOnPort1(radio.device());
    command(app, "N6")->trigger();
    auto* bar = control<QProgressBar>(app.Form6, QStringLiteral("ProgressBar1"));
    auto* count = control<QLabel>(app.Form6, QStringLiteral("StatusPanel2"));
    // Cleared after the window opens, so only events from the read itself count.
    heard.clear();
    control<QPushButton>(app.Form6, QStringLiteral("Button1"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!app.Form6->running(), 15000);
    QCOMPARE(bar->value(), 100);
    // The alert must be about the count label and carry its final text.
    QVERIFY(heardAlert(count, count->text()));
    // One radio was read, so the success count ends in 1.
    QVERIFY(count->text().endsWith(QLatin1Char('1')));
}

// A radio that failed is read out with its reason, and its row's cell holds the reason.
void TestAccessibility::batchRowSaysWhyItFailed() {
    QTemporaryDir dir;
    // A path in a fresh temporary folder that does not exist, so the write fails and its reason
    // names the path.
    const QString missing = dir.filePath(QStringLiteral("ttyNoSuchRadio7"));
    fixture_->writeIni("[ports]\ncom1=" + QFile::encodeName(missing) + "\n");
    VantrelApp& app = start(QStringLiteral("english"));
    app.codeplug.bands.SelectOrAddBand(QStringLiteral("136-174MHz"));
    app.codeplug.channels.setCell(ChannelTable::Frequency1, 1, QStringLiteral("145.12500"));
    command(app, QStringLiteral("ProgramSeveral1"))->trigger();
    BatchWriteDialog* dialog = nullptr;
    // The dialog is found among the top-level widgets; if there are several, the last one found is
    // kept.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<BatchWriteDialog*>(window))
            dialog = found;
    QVERIFY(dialog);
    BatchRows* rows = dialog->rows();
    // Row 0 is the single port from the settings file.
    rows->setChecked(0, true);
    control<QPushButton>(dialog, QStringLiteral("WriteAllButton"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 15000);
    // The reason is read through the accessible table, as a screen reader reaches it.
    const QString cell = tableOf(rows)->cellAt(0, BatchRows::ResultColumn)->text(QAccessible::Name);
    QVERIFY2(cell.contains(missing), qPrintable(cell));
    QVERIFY2(heardAlert(nullptr, missing), "no alert with the reason");
}

// The connection test's outcome is read out at once, and its controls are named.
void TestAccessibility::connectionTestIsNamedAndHeard() {
    start(QStringLiteral("english"));
    QTemporaryDir dir;
    ConnectionDialog dialog;
    heard.clear();
    // test() returns true once it has started; the outcome is awaited through running().
    QVERIFY(dialog.test(dir.filePath(QStringLiteral("ttyNoSuchRadio7")), QStringLiteral("COM1")));
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.running(), 15000);
    auto* status = control<QLabel>(&dialog, QStringLiteral("StatusLabel"));
    QVERIFY(heardAlert(status, status->text()));
    const QStringList missing = unnamed({&dialog});
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    dialog.close();
}

// Each kind of message box is an alert, and its text is read with it.
void TestAccessibility::messageBoxesAreAlertsWithTheirText_data() {
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"information", "confirm", "choose", "warn", "error"})
        QTest::newRow(kind) << kind;
}

void TestAccessibility::messageBoxesAreAlertsWithTheirText() {
    QFETCH(QString, kind);
    prompter_.reset(); // the real boxes
    const QString text = QStringLiteral("The radio did not answer (%1).").arg(kind);
    QPointer<QMessageBox> shown;
    QString boxText;
    QAccessible::Role role = QAccessible::NoRole;
    // The real boxes are modal and block, so the inspection runs from a zero timer that fires
    // inside the box's own event loop. It records the box and rejects it so the call below
    // returns. With no modal box, role stays NoRole and the checks fail.
    QTimer::singleShot(0, [&] {
        shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!shown)
            return;
        // Everything its accessible children say, as a screen reader walks the box.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(shown);
        role = box->role();
        // The name, the description and every child's name are joined with '|', so the text passes
        // wherever the box puts it.
        boxText = box->text(QAccessible::Name) + box->text(QAccessible::Description);
        for (int i = 0; i < box->childCount(); ++i)
            boxText += QLatin1Char('|') + box->child(i)->text(QAccessible::Name);
        shown->reject();
    });
    Prompter& real = prompter();
    const QStringList answers{QStringLiteral("Try again"), QStringLiteral("Cancel")};
    if (kind == QLatin1String("information"))
        real.information(nullptr, QStringLiteral("Vantrel"), text);
    else if (kind == QLatin1String("confirm"))
        real.confirm(nullptr, QStringLiteral("Vantrel"), text);
    else if (kind == QLatin1String("choose"))
        real.choose(nullptr, QStringLiteral("Vantrel"), text, answers);
    else if (kind == QLatin1String("warn"))
        real.warn(nullptr, QStringLiteral("Vantrel"), text, answers);
    else
        real.error(nullptr, text);
    QVERIFY(boxText.contains(text));
    QCOMPARE(role, QAccessible::AlertMessage);
}

// 1366 x 768 at scale 2: the main window as large as the screen leaves it.
void TestAccessibility::largeScaleReachesEveryChannelAndButton() {
    VantrelApp& app = start(QStringLiteral("english"));
    // Thirty pixels of height are left off, as the frame allowance used below also does.
    app.Form1->resize(kScaledScreen - QSize(0, 30));
    app.Form2->hide();
    app.Form1->findChild<QAction*>(QStringLiteral("N9"))->trigger(); // shown again, fitted
    QMdiArea* area = app.Form1->mdiArea();
    const QRect room = area->viewport()->rect();
    // The failure message gives the editor's size.
    QVERIFY2(room.contains(app.Form2->geometry()),
             qPrintable(QStringLiteral("%1x%2").arg(app.Form2->width()).arg(app.Form2->height())));
    for (const char* name : {"TeButton1", "TeButton2", "TeButton3", "TeButton4"}) {
        auto* button = control<QPushButton>(app.Form2, QLatin1String(name));
        const QRect place(button->mapTo(area->viewport(), QPoint()), button->size());
        QVERIFY2(room.contains(place), name);
    }
    auto* grid = control<ChannelGrid>(app.Form2, QStringLiteral("StringGrid1"));
    grid->setFocus();
    // Pressing Down ChannelCount - 1 times from row 1 lands on the last channel, row ChannelCount.
    for (int row = 1; row < ChannelTable::ChannelCount; ++row)
        QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->row(), ChannelTable::ChannelCount);
    const QRect last = grid->visualRect(grid->model()->index(ChannelTable::ChannelCount, 1));
    // The grid must have scrolled the last channel fully into view.
    QVERIFY(grid->viewport()->rect().contains(last));
}

void TestAccessibility::largeScaleKeepsTheBandSelectorInView() {
    VantrelApp& app = start(QStringLiteral("chinese"));
    QComboBox* band = bandSelector(app);
    // Large, then small, then large again: the selector must stay inside the window as the layout
    // shrinks and grows back.
    for (const QSize size : {QSize(1055, 700), kScaledScreen - QSize(0, 30), QSize(1055, 700)}) {
        app.Form1->resize(size);
        // Events are handled here so the layout has settled before positions are measured.
        QCoreApplication::processEvents();
        QVERIFY(band->isVisible());
        const QRect place(band->mapTo(app.Form1, QPoint()), band->size());
        QVERIFY2(app.Form1->rect().contains(place), qPrintable(QString::number(size.width())));
    }
    // Wide enough, it stays in the toolbar's row; narrow, it has a row of its own.
    const auto belowTheButtons = [&app, band] {
        const QWidget* button = app.Form1->toolButton(QStringLiteral("ToolButton2"));
        return band->mapTo(app.Form1, QPoint()).y() >=
               button->mapTo(app.Form1, QPoint()).y() + button->height();
    };
    // After the loop the window is back at 1055 x 700, wide enough to share the toolbar's row.
    QVERIFY(!belowTheButtons());
    app.Form1->resize(kScaledScreen - QSize(0, 30));
    QCoreApplication::processEvents();
    QVERIFY(belowTheButtons());
}

// The several-radios window can be as small as the screen leaves, with everything in it.
void TestAccessibility::largeScaleSeveralRadiosWindowFits() {
    // Frame allowance of 4 pixels left, right and bottom and 30 on top. On the scaled screen this
    // leaves 683 - 8 = 675 by 384 - 34 = 350 for the dialog.
    const QMargins frame(4, 30, 4, 4);
    for (const char* language : {"english", "chinese"}) {
        // A fresh fixture for each language; assigning it destroys the previous app.
        fixture_ = std::make_unique<AppFixture>();
        start(QLatin1String(language));
        BatchWriteDialog several;
        several.setPorts({{QStringLiteral("COM1 (/dev/ttyUSB0)"), QStringLiteral("/dev/ttyUSB0")}});
        several.show();
        const QSize smallest = several.minimumSizeHint();
        QVERIFY2(smallest.width() <= kScaledScreen.width() - frame.left() - frame.right() &&
                     smallest.height() <= kScaledScreen.height() - frame.top() - frame.bottom(),
                 qPrintable(QStringLiteral("%1: %2x%3")
                                .arg(QLatin1String(language))
                                .arg(smallest.width())
                                .arg(smallest.height())));
        const QRect available = several.screen()->availableGeometry();
        // The whole frame, not just the client area, must lie within the screen's available area.
        QVERIFY(available.contains(several.frameGeometry()));
    }
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
