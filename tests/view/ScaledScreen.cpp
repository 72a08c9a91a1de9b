// The board view on a screen of the run's whole-number device pixel ratio (PRISMEL_TEST_RATIO,
// tests/view/TestScreen.cpp): each board picture then comes in its drawing for that ratio and
// every view pixel is a square of ratio x ratio device pixels.
#include <cmath>

#include "BoardFixture.h"

using ScaledBoardView = BoardFixture;

TEST_F(ScaledBoardView, HoldsRatioTimesTheDevicePixelsOfTheViewAndItsPictures) {
    ASSERT_EQ(std::lround(ViewWidget()->devicePixelRatioF()), PRISMEL_TEST_RATIO) << "the run's screen";
    EXPECT_EQ(Ratio(), PRISMEL_TEST_RATIO);
    EXPECT_EQ(ViewWidget()->size(), QSize(324, 324));
    EXPECT_EQ(Surface().size(), QSize(324, 324) * PRISMEL_TEST_RATIO);
    EXPECT_EQ(ResourcePicture(IDB_RING_TILE, Ratio()).size(), QSize(30, 30) * PRISMEL_TEST_RATIO);
    // Every cell covers the same square of device pixels, and shows its picture there exactly.
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            ASSERT_EQ(Region(QRect(42 + 30 * c, 42 + 30 * r, 30, 30)), ResourcePicture(IDB_RING_TILE, Ratio()));
        }
    }
}

TEST_F(ScaledBoardView, AClickBetweenViewPixelsBelongsToThePixelItLiesIn) {
    // The last device pixel of view pixel 41 lies in the left strip, the first of 72 in column 1.
    StartGame({"........", "........", "........", "........", "........", "........", "........", "........"});
    const double last = 1.0 - 1.0 / PRISMEL_TEST_RATIO;
    Raw(QPointF(41 + last, 100), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Raw(QPointF(41 + last, 100), {}, Qt::LeftButton, QEvent::MouseButtonRelease);
    Settle();
    EXPECT_TRUE(doc->m_bFiredLeft[1]);
    EXPECT_EQ(doc->m_GuessBoard[0][1], EmptyCell);
    QTest::lastMouseTimestamp += 1000;
    Raw(QPointF(71 + last, 100 + last), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    Raw(QPointF(71 + last, 100 + last), {}, Qt::LeftButton, QEvent::MouseButtonRelease);
    Settle();
    EXPECT_EQ(doc->m_GuessBoard[0][1], RedMarble);
    EXPECT_EQ(doc->m_GuessBoard[1][1], EmptyCell);
}
