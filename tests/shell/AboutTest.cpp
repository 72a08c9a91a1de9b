// Help > About Prismel... opens the About box over the main frame, and OK closes it.
#include <QLabel>
#include <QPushButton>

#include "tests/shell/ModalDriver.h"
#include "tests/shell/ShellFixture.h"

namespace {

TEST_F(ShellTest, HelpAboutShowsTheAboutBoxUntilOk) {
    ASSERT_TRUE(Start());
    QString caption;
    QStringList texts;
    ModalDriver driver;
    driver
        .Then([&](QWidget* modal) {
            caption = modal->windowTitle();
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
}

}  // namespace
