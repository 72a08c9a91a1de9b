// The screen a widget test runs on (prismel_use_test_screen in cmake/PrismelTesting.cmake): Qt's
// offscreen platform with one screen of the size the test names, at PRISMEL_TEST_RATIO device
// pixels per view pixel, as Qt gives the program once it rounds fractional ratios.
#include <QByteArray>
#include <QGuiApplication>

namespace {

// Before main(), so that the application made there sees it. The offscreen platform's own
// screen (800 x 800) is too small for a 32 x 32 board, which the window would be cut down to.
[[maybe_unused]] const bool TestScreen = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {  // another one, named to watch, stays
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PRISMEL_TEST_SCREEN);
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(PRISMEL_TEST_RATIO));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return true;
}();

}  // namespace
