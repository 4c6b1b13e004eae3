/*
 * Checks that the program's deferred icon style gives the same standard icons as its base style,
 * and that no image plugin is loaded until an icon is actually drawn. Plugin loading is detected
 * by looking for an imageformats path in the process's memory map. The start test is declared
 * first, and QtTest runs slots in that order, because once any icon is drawn the plugins stay
 * loaded for the rest of the process. The data-driven test then compares each icon with a plain
 * Fusion style across sizes, scales, modes and directions.
 */
#include "app/main_window.h"
#include "codeplug/windows/channel_editor_window.h"
#include "support/app_fixture.h"
#include "ui/deferred_icon_style.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

using namespace vantrel;

namespace {

// Whether an image plugin has been loaded into this process.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    // When the open fails, readAll returns nothing and the function reports false.
    maps.open(QIODevice::ReadOnly);
    return maps.readAll().contains("/imageformats/");
}

// The icon painted at its actual size into an image of the scale given.
QImage painted(const QIcon& icon, QSize size, qreal scale) {
    // The image holds size times scale device pixels, e.g. 17x17 at 1.5 gives 25x25 after
    // rounding. The pixel ratio keeps painter coordinates in logical units, so the icon fills the
    // logical rect.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // Cleared first so that pixels the icon leaves untouched compare equal between the two
    // paintings.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(QPoint(), size));
    return image;
}

} // namespace

// The program's style hands out standard icons that its base style makes once drawn.
class DeferredIconsTest : public QObject {
    Q_OBJECT
private slots:
    // First: any icon drawn before it loads the plugins for good.
    void startReadsNoImageFile();
    void iconIsTheStylesOwn_data();
    void iconIsTheStylesOwn();
};

void DeferredIconsTest::startReadsNoImageFile() {
    // Nothing has been drawn yet, so no plugin may be present.
    QVERIFY(!imagePluginLoaded());
    // Called before the fixture starts the application, so the windows it builds get their icons
    // through the deferred style.
    deferStandardIcons();
    AppFixture fixture;
    VantrelApp& app = fixture.start();
    QVERIFY(QTest::qWaitForWindowExposed(app.Form1));
    // Showing and exposing the main window must not have drawn any standard icon.
    QVERIFY(!imagePluginLoaded());
    // The child window's menu still shows the style's icons, made as they are drawn.
    int shown = 0;
    // Asking each action's icon for a 16-pixel pixmap forces it to be made; each non-null pixmap
    // adds one to the count.
    for (QAction* action : app.Form2->systemMenu()->actions())
        shown += !action->icon().pixmap(16).isNull();
    QCOMPARE(shown, 4); // restore, minimize, maximize, close
    // Only this drawing of the menu icons brings the plugin in.
    QVERIFY(imagePluginLoaded());
}

void DeferredIconsTest::iconIsTheStylesOwn_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    const QSize small(16, 16);
    QTest::newRow("close, child window menu")
        << int(QStyle::SP_TitleBarCloseButton) << false << small << 1.0;
    QTest::newRow("minimize, scale 2")
        << int(QStyle::SP_TitleBarMinButton) << false << small << 2.0;
    QTest::newRow("restore, scale 1.5")
        << int(QStyle::SP_TitleBarNormalButton) << false << QSize(17, 17) << 1.5;
    QTest::newRow("tool bar extension")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << false << QSize(12, 12) << 1.0;
    QTest::newRow("message box warning, large")
        << int(QStyle::SP_MessageBoxWarning) << false << QSize(64, 64) << 1.0;
    QTest::newRow("back arrow, right to left") << int(QStyle::SP_ArrowBack) << true << small << 1.0;
}

void DeferredIconsTest::iconIsTheStylesOwn() {
    QFETCH(int, which);
    QFETCH(bool, rightToLeft);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    const auto icon = QStyle::StandardPixmap(which);
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    // The deferred style gets its own Fusion instance, separate from the reference one above.
    DeferredIconStyle deferred(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    const QIcon own = base->standardIcon(icon, &option);
    const QIcon late = deferred.standardIcon(icon, &option);

    QCOMPARE(late.isNull(), own.isNull());
    // Sizes are compared before any pixmap is asked for, so metadata must match without a drawing.
    QCOMPARE(late.availableSizes(), own.availableSizes());
    QCOMPARE(late.actualSize(size), own.actualSize(size));
    const QPixmap lateShown = late.pixmap(size, scale);
    const QPixmap ownShown = own.pixmap(size, scale);
    QCOMPARE(lateShown.devicePixelRatio(), ownShown.devicePixelRatio());
    QCOMPARE(lateShown.toImage(), ownShown.toImage());
    // The disabled mode goes through a different pixmap path than the normal one and is checked
    // separately.
    QCOMPARE(late.pixmap(size, scale, QIcon::Disabled).toImage(),
             own.pixmap(size, scale, QIcon::Disabled).toImage());
    // Painting through QPainter at the scaled ratio must give the same pixels as the base style's
    // icon.
    QCOMPARE(painted(late, size, scale), painted(own, size, scale));
}

QTEST_MAIN(DeferredIconsTest)
#include "test_deferred_icons.moc"
