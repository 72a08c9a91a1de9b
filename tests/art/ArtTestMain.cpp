// Runs the artwork tests inside a QCoreApplication, which finds the image-format plugins (the icon
// file reader); no test here needs a window, so none needs a display or a platform plugin either.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
