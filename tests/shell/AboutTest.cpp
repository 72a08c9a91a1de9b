// Help > About Prismel... opens the About box over the main frame, centred on it, and OK closes it.
#include <cstdlib>

#include <QLabel>
#include <QPushButton>

#include "tests/support/ModalDriver.h"
#include "tests/support/QtProgram.h"

namespace {

TEST_F(QtProgramTest, HelpAboutShowsTheAboutBoxOverTheFrameUntilOk) {
    ASSERT_TRUE(Start());
    QString caption;
    QStringList texts;
    const QWidget* owner = nullptr;
    QPoint boxCentre;
    ModalDriver driver;
    driver
        .Then([&](QWidget* modal) {
            caption = modal->windowTitle();
            owner = modal->parentWidget();
            boxCentre = modal->frameGeometry().center();
            for (const QLabel* label : modal->findChildren<QLabel*>()) {
                texts << label->text();
            }
            QPushButton* ok = modal->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            ok->click();
        })
        .ForbidOthers();

    QMenu* help = OpenMenu(2, Qt::Key_H);
    QAction* about = help->actions().at(0);
    QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(about).center());

    EXPECT_EQ(caption, "About Prismel");
    EXPECT_TRUE(texts.contains("Prismel Version 1.0")) << texts.join('|').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main frame owns the box though the application made it without a parent; centred to
    // within the pixel that halving an odd difference loses.
    EXPECT_EQ(owner, FrameWidget());
    const QPoint frameCentre = FrameWidget()->frameGeometry().center();
    EXPECT_LE(std::abs(boxCentre.x() - frameCentre.x()), 1) << boxCentre.x() << " vs " << frameCentre.x();
    EXPECT_LE(std::abs(boxCentre.y() - frameCentre.y()), 1) << boxCentre.y() << " vs " << frameCentre.y();
}

}  // namespace
