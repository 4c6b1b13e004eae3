#include "app/main_window.h"
#include "app/port_menu.h"
#include "i18n/program_texts.h"
#include "i18n/stored_texts.h"
#include "i18n/window_texts.h"
#include "ports/serial_control.h"
#include "radio/serial_link.h"
#include "radio/windows/connection_dialog.h"
#include "radio/windows/read_dialog.h"
#include "support/app_fixture.h"
#include "support/controls.h"
#include "support/scripted_prompter.h"
#include "support/simulated_radio.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using namespace vantrel;

namespace {

// A cable with a stable name: a stand-in device file and its by-id link.
struct FakeCable {
    QTemporaryDir dir;
    QString device = dir.filePath(QStringLiteral("ttyUSB7"));
    QString byId = dir.filePath(QStringLiteral("usb-Maker_Cable_X1-if00-port0"));
    FakeCable() {
        QFile file(device);
        file.open(QIODevice::WriteOnly);
        QFile::link(device, byId);
    }
    SerialPortEntry entry() const { return {device, byId, "USB Serial", "0403:6001"}; }
};

// The menu as the user sees it once it opened: its items' texts.
QStringList openedItems(QMenu* menu) {
    emit menu->aboutToShow();
    QStringList texts;
    for (QAction* item : menu->actions())
        texts << item->text();
    return texts;
}

QAction* itemNamed(QMenu* menu, const QString& part) {
    for (QAction* item : menu->actions())
        if (item->text().contains(part) && item->isEnabled())
            return item;
    return nullptr;
}

} // namespace

// The port menu and the COM buttons' lists of the ports present, the binding they
// make in [ports], the device named in the status bar, the tooltips and the radio
// dialogs, and Options -> Test connection.
class TestPortMenu : public QObject {
    Q_OBJECT
private slots:
    void init();
    void portMenuBindsTheStableNameAndKeepsIt();
    void buttonListBindsItsPortAndChoosesIt();
    void noPortPresentIsSaid();
    void testConnectionSaysWhatHappened_data();
    void testConnectionSaysWhatHappened();
    void cancelStopsTheTestAtOnce();
    void readDialogNamesTheDevice();

private:
    ConnectionDialog* connectionDialog() const;
    PortMenu* portMenu() const { return fixture_.app->Form1->findChild<PortMenu*>(); }
    QMenu* menuNamed(const QString& name) const {
        return fixture_.app->Form1->findChild<QMenu*>(name);
    }

    AppFixture fixture_;
    FakeCable cable_;
};

void TestPortMenu::init() {
    fixture_.stop();
    QFile::remove(fixture_.iniPath());
    storedTexts() = StoredTexts{};
}

void TestPortMenu::portMenuBindsTheStableNameAndKeepsIt() {
    fixture_.writeIni("[open]\ncom=3\n");
    fixture_.start({});
    portMenu()->setLister([this] { return QList<SerialPortEntry>{cable_.entry()}; });
    QMenu* ports = menuNamed("N12");
    const QStringList items = openedItems(ports);
    QVERIFY2(items.contains("为 COM3 选择串口："), qPrintable(items.join('|')));
    QAction* cable = itemNamed(ports, "usb-Maker_Cable_X1-if00-port0 — " + cable_.device);
    QVERIFY2(cable, qPrintable(items.join('|')));
    QVERIFY(cable->text().endsWith("USB Serial — 0403:6001"));
    QVERIFY(!cable->isChecked());
    cable->trigger();

    const SerialControl& control = fixture_.app->serialControl();
    QCOMPARE(control.CommPort(), 3);
    QCOMPARE(control.device(), cable_.byId);
    // The Chinese punctuation: full-width colon and brackets.
    const QString shown = "COM3：usb-Maker_Cable_X1-if00-port0（" + cable_.device + "）";
    QCOMPARE(fixture_.app->Form1->findChild<QLabel*>("DeviceLabel")->text(), shown);
    QCOMPARE(fixture_.app->Form1->toolButton("ToolButton33")->toolTip(), shown);
    QVERIFY(fixture_.app->Form1->toolButton("ToolButton31")
                ->toolTip()
                .startsWith("COM1：/dev/ttyUSB0"));

    fixture_.stop();
    QVERIFY2(
        fixture_.readIni().contains(QByteArray("[ports]\ncom3=" + cable_.byId.toUtf8() + "\n")),
        fixture_.readIni().constData());
    fixture_.start({});
    portMenu()->setLister([this] { return QList<SerialPortEntry>{cable_.entry()}; });
    QCOMPARE(fixture_.app->serialControl().device(), cable_.byId);
    openedItems(ports = menuNamed("N12"));
    QVERIFY(itemNamed(ports, cable_.device)->isChecked());
}

// A COM button's list binds that button's port, which becomes the chosen one; the
// other ports keep their devices.
void TestPortMenu::buttonListBindsItsPortAndChoosesIt() {
    fixture_.start({});
    portMenu()->setLister([this] { return QList<SerialPortEntry>{cable_.entry()}; });
    QMenu* list = fixture_.app->Form1->toolButton("ToolButton32")->menu();
    QVERIFY(list);
    QVERIFY(openedItems(list).contains("为 COM2 选择串口："));
    itemNamed(list, cable_.device)->trigger();
    const SerialControl& control = fixture_.app->serialControl();
    QCOMPARE(control.CommPort(), 2);
    QCOMPARE(control.deviceOfPort(2), cable_.byId);
    QCOMPARE(control.deviceOfPort(1), QStringLiteral("/dev/ttyUSB0"));
    fixture_.stop();
    const QByteArray ini = fixture_.readIni();
    QVERIFY2(ini.contains("com=2") && ini.contains(QByteArray("com2=" + cable_.byId.toUtf8())) &&
                 !ini.contains("com1="),
             ini.constData());
}

void TestPortMenu::noPortPresentIsSaid() {
    fixture_.start({});
    portMenu()->setLister([] { return QList<SerialPortEntry>{}; });
    QVERIFY(openedItems(menuNamed("N12")).contains("本机没有任何串口。"));
    fixture_.app->Form1->findChild<QAction*>("N21")->trigger(); // English
    QVERIFY(openedItems(menuNamed("N12")).contains("No serial port is present."));
}

ConnectionDialog* TestPortMenu::connectionDialog() const {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<ConnectionDialog*>(window))
            return dialog;
    return nullptr;
}

// The test runs in a dialog of its own that names the port, keeps the main window
// waiting (Read cannot start meanwhile) and shows the outcome until it is closed.
void TestPortMenu::testConnectionSaysWhatHappened_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<QString>("said");
    QTest::newRow("the radio answers")
        << "english" << false << ": the radio answered the handshake";
    QTest::newRow("a silent radio")
        << "english" << true << ": the port opened, but the radio did not answer";
    QTest::newRow("the radio answers, in Chinese") << "chinese" << false << "：对讲机";
}

void TestPortMenu::testConnectionSaysWhatHappened() {
    QFETCH(QString, language);
    QFETCH(bool, silent);
    QFETCH(QString, said);
    SimulatedRadio radio(simWithFaults([silent](SimFaults& f) { f.silent = silent; }));
    ScriptedPrompter prompter;
    fixture_.writeIni("[ports]\ncom1=" + radio.device().toUtf8() + "\n");
    StartOptions options;
    options.language = language;
    fixture_.start(options);
    TForm1* main = fixture_.app->Form1;
    main->findChild<QAction*>("TestConnection1")->trigger();
    ConnectionDialog* dialog = connectionDialog();
    QVERIFY(dialog && dialog->isVisible());
    QVERIFY(dialog->running());
    // The simulator's link is named as a stable name is: its name, then its device.
    const QString device = QFileInfo(radio.device()).symLinkTarget();
    const QString port = language == "chinese" ? QString("COM1：radio（" + device + "）")
                                               : QString("COM1: radio (" + device + ")");
    // The title is the menu item's text without its accelerator and its "...".
    const QString title =
        language == "chinese" ? QStringLiteral("测试连接") : QStringLiteral("Test connection");
    QCOMPARE(dialog->windowTitle(), title + " — " + port);
    QCOMPARE(dialog->statusText(), programText(ProgramText::ConnectionTesting).arg(port));
    QCOMPARE(control<QPushButton>(dialog, "CloseButton")->text(),
             programText(ProgramText::CancelAnswer));
    QVERIFY(!main->isEnabled());
    QVERIFY(!main->toolButton("ToolButton6")->isEnabled()); // Read

    QTRY_VERIFY_WITH_TIMEOUT(!dialog->running(), 10000);
    QVERIFY2(dialog->statusText().startsWith(radio.device() + said),
             qPrintable(dialog->statusText()));
    QVERIFY(prompter.boxes.isEmpty());
    QVERIFY(dialog->isVisible());
    QVERIFY(!main->isEnabled());
    QPushButton* close = control<QPushButton>(dialog, "CloseButton");
    QCOMPARE(close->text(), programText(ProgramText::CloseAnswer));
    close->click();
    QVERIFY(!dialog->isVisible());
    QVERIFY(main->isEnabled());
}

// Cancel while the radio is still awaited ends the test at once: the dialog closes,
// the port is free and the main window takes input again; no outcome follows.
void TestPortMenu::cancelStopsTheTestAtOnce() {
    SimulatedRadio radio(simWithFaults([](SimFaults& f) { f.silent = true; }));
    ScriptedPrompter prompter;
    fixture_.startOnPort1(radio.device());
    fixture_.app->Form1->findChild<QAction*>("TestConnection1")->trigger();
    ConnectionDialog* dialog = connectionDialog();
    QVERIFY(dialog && dialog->running());
    const QString testing = dialog->statusText();
    QTest::qWait(100); // the handshake is under way
    control<QPushButton>(dialog, "CloseButton")->click();
    QVERIFY(!dialog->running());
    QVERIFY(!dialog->isVisible());
    QVERIFY(fixture_.app->Form1->isEnabled());
    SerialLink again;
    QVERIFY(again.open(radio.device()).ok());
    QCoreApplication::processEvents();
    QVERIFY(prompter.boxes.isEmpty());
    QCOMPARE(dialog->statusText(), testing);
}

void TestPortMenu::readDialogNamesTheDevice() {
    SimulatedRadio radio;
    ScriptedPrompter prompter;
    fixture_.startOnPort1(radio.device());
    fixture_.app->Form1->readFromRadio();
    QVERIFY(fixture_.app->Form6->isVisible());
    const QString title = "读频 — COM1（" + QFileInfo(radio.device()).symLinkTarget() + "）";
    QCOMPARE(fixture_.app->Form6->windowTitle(), title);
    fixture_.app->Form6->close();
    fixture_.app->Form1->readFromRadio(); // named once, not once more each time
    QCOMPARE(fixture_.app->Form6->windowTitle(), title);
}

QTEST_MAIN(TestPortMenu)
#include "test_port_menu.moc"
