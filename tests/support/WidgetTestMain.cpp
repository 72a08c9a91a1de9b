// The main() of every widget test: one QApplication on Qt's offscreen platform unless the caller
// chose a platform, so the tests (and their discovery at build time) never need a display; and
// the program's Qt platform on it, as the program's own start makes them.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtPlatform.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    ::testing::InitGoogleTest(&argc, argv);
    // Whole-number pixel ratios only, as the program rounds them.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    CQtPlatform platform;
    AfxSetPlatform(&platform);
    const int status = RUN_ALL_TESTS();
    AfxSetPlatform(nullptr);
    return status;
}
