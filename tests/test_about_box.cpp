/*
 * Tests the about box that the main window's N16 command opens. Twice in a row, closed either by
 * its exit button or by its close box, it must leave the main, editor and options windows disabled
 * while it shows, with the main window refusing to close. It must then enable them all again. A
 * second test checks the version label against the build's version and that the logo holds a
 * picture.
 */
#include "app/about_box.h"
#include "app/main_window.h"
#include "codeplug/windows/channel_editor_window.h"
#include "codeplug/windows/options_window.h"
#include "support/app_controls.h"
#include "support/app_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vantrel;

// The about box: modal in effect, any number of times, by either way of closing.
class AboutBoxTest : public QObject {
    Q_OBJECT
private slots:
    void openAndClose_data();
    void openAndClose();
    void showsVersion();
};

// Both rows run the same rounds; they differ only in how the box is closed.
void AboutBoxTest::openAndClose_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("exit button") << true;
    QTest::newRow("close box") << false;
}

void AboutBoxTest::openAndClose() {
    QFETCH(bool, byButton);
    AppFixture fixture;
    VantrelApp& app = fixture.start();
    const QList<QWidget*> locked = {app.Form1, app.Form2, app.Form4};
    // Two rounds show that the box reopens and locks the windows again after a close, not just the
    // first time.
    for (int round = 0; round < 2; ++round) {
        command(app, "N16")->trigger();
        QVERIFY(app.Form5->isVisible());
        for (QWidget* window : locked)
            QVERIFY(!window->isEnabled());
        // close() returns false when the window refuses, which is the check here.
        QVERIFY(!app.Form1->close()); // its close box is no way out meanwhile
        QVERIFY(app.Form1->isVisible());
        if (byButton)
            QTest::mouseClick(control<QPushButton>(app.Form5, "TeButton1"), Qt::LeftButton);
        else
            app.Form5->close();
        QVERIFY(!app.Form5->isVisible());
        for (QWidget* window : locked)
            QVERIFY(window->isEnabled());
    }
}

void AboutBoxTest::showsVersion() {
    AppFixture fixture;
    VantrelApp& app = fixture.start();
    // The Chinese prefix matches the fixture's default language.
    QCOMPARE(control<QLabel>(app.Form5, "Label2")->text(),
             QStringLiteral("版本：") + QStringLiteral(VANTREL_VERSION));
    QVERIFY(!control<QLabel>(app.Form5, "Image1")->pixmap().isNull());
}

QTEST_MAIN(AboutBoxTest)
#include "test_about_box.moc"
