// The board view on the real program's windows, through real mouse input: what it draws, the
// light while a button is held, marks, stepping cells, Show actual board, double clicks, corners
// and the status panes. Pixels are compared with pictures read straight from the resources and
// with the independent reference tracing.
#include <random>

#include "BoardFixture.h"
#include "framework/Menu.h"
#include "framework/PixelSurface.h"
#include "view/ViewDC.h"

namespace {

const std::vector<std::string_view> Empty8{"........", "........", "........", "........",
                                           "........", "........", "........", "........"};
const std::vector<std::string_view> RedAt3{"...r....", "........", "........", "........",
                                           "........", "........", "........", "........"};

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Green = qRgb(0, 255, 0);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Magenta = qRgb(255, 0, 255);
constexpr QRgb Cyan = qRgb(0, 255, 255);

// Every device pixel of the rectangle (view pixels) has the colour.
testing::AssertionResult Solid(const QImage& region, QRgb colour) {
    for (int y = 0; y < region.height(); ++y) {
        for (int x = 0; x < region.width(); ++x) {
            if (region.pixel(x, y) != colour) {
                return testing::AssertionFailure() << "device pixel (" << x << ", " << y << ") of the region is #"
                                                   << std::hex << region.pixel(x, y);
            }
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace

using BoardView = BoardFixture;

TEST_F(BoardView, OpensOnTheEmptyBoardFittedToTheWindow) {
    EXPECT_EQ(ViewWidget()->size(), QSize(324, 324));
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
    ExpectPanes("", "");
}

TEST_F(BoardView, FitsTheClientAreaToEveryBoardSizeAndKeepsThePosition) {
    FrameWidget()->move(37, 23);
    Settle();
    const QPoint position = FrameWidget()->pos();
    struct Case {
        int columns, rows, width, height;
    };
    for (const Case& c : {Case{4, 4, 204, 204}, Case{32, 32, 1044, 1044}, Case{4, 32, 204, 1044},
                          Case{32, 4, 1044, 204}, Case{8, 8, 324, 324}}) {
        doc->SetBoardSize(c.columns, c.rows);
        view->FitWindowToBoard();
        Settle();
        EXPECT_EQ(ViewWidget()->size(), QSize(c.width, c.height)) << c.columns << " x " << c.rows;
        EXPECT_EQ(FrameWidget()->pos(), position) << c.columns << " x " << c.rows;
        EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0) << c.columns << " x " << c.rows;
    }
}

TEST_F(BoardView, DrawsEveryPieceOfRandomBoardsFromEitherBoardWithTheirMarks) {
    std::mt19937 random(7);
    for (int round = 0; round < 6; ++round) {
        doc->SetBoardSize(4 + int(random() % 12), 4 + int(random() % 12));
        view->FitWindowToBoard();
        for (int c = 0; c < doc->m_nColumns; ++c) {
            for (int r = 0; r < doc->m_nRows; ++r) {
                doc->m_GuessBoard[c][r] = static_cast<CellCode>(random() % 10);
                doc->m_HiddenBoard[c][r] = random() % 3 ? CellCode{EmptyCell} : static_cast<CellCode>(random() % 8);
            }
            doc->m_bFiredTop[c] = random() % 2;
            doc->m_bFiredBottom[c] = random() % 2;
        }
        for (int r = 0; r < doc->m_nRows; ++r) {
            doc->m_bFiredLeft[r] = random() % 2;
            doc->m_bFiredRight[r] = random() % 2;
        }
        doc->m_GuessBoard[0][0] = 23;  // never on a board; shows as unmarked
        doc->m_bShowHidden = round % 2 == 1;
        view->InvalidateView();
        Settle();
        EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0) << "round " << round;
    }
}

TEST_F(BoardView, OnDrawOntoAnotherSurfaceCopiesTheCellsThereAndTheFrameOntoTheView) {
    StartGame(RedAt3, RedAt3);
    // Another surface of the same size, drawn with the view's own pictures and brushes.
    const CPixelSurface& own = view->GetSurface();
    CPixelSurface other;
    ASSERT_TRUE(other.Resize(own.Width(), own.Height(), own.Ratio()));
    other.Fill({0, 0, own.Width(), own.Height()}, MakePixel(0, 0, 0));
    CViewDC dc(other, view->m_pBitmaps, view->m_palette);
    view->OnDraw(&dc);
    const QImage drawn = ImageOf(other);
    const QImage expected = ExpectedBoard();
    const QRect cells(42, 42, 240, 240);
    EXPECT_EQ(Region(drawn, cells), Region(expected, cells));
    // The frame goes onto the view's own client surface, as the marks and stripes do.
    EXPECT_TRUE(Solid(Region(drawn, QRect(0, 0, 324, 42)), qRgb(0, 0, 0)));
    EXPECT_EQ(Differences(Surface(), expected, Ratio()), 0);
}

TEST_F(BoardView, RealShotShowsTheExitStripesWhileHeldAndNotAfterRelease) {
    // White light from the left port of row 0 into a red marble at (3, 0).
    StartGame(RedAt3);
    const QPoint port{20, 57};
    Press(port);
    struct Stripe {
        QRect rect;
        QRgb colour;
    };
    for (const Stripe& stripe : {Stripe{QRect(294, 49, 27, 4), Blue}, Stripe{QRect(294, 53, 27, 4), Green},
                                 Stripe{QRect(294, 65, 27, 4), Cyan}, Stripe{QRect(147, 5, 4, 25), Yellow},
                                 Stripe{QRect(151, 294, 4, 27), Magenta}}) {
        EXPECT_TRUE(Solid(Region(stripe.rect), stripe.colour)) << stripe.rect.x() << ", " << stripe.rect.y();
    }
    // Red is absorbed, and magenta and yellow do not reach the right port.
    for (const QRect& lane : {QRect(294, 45, 27, 4), QRect(294, 57, 27, 4), QRect(294, 61, 27, 4)}) {
        EXPECT_EQ(Region(lane), Region(ExpectedBoard(), lane)) << lane.y();
    }
    Release(port);
    Settle();
    EXPECT_TRUE(doc->m_bFiredLeft[0]);
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
}

TEST_F(BoardView, PreviewPaintsThePathThroughTheGuesses) {
    StartGame(Empty8, RedAt3);
    const QImage before = Surface();
    Press({20, 57}, Qt::RightButton);
    // The band along row 0 up to the marble, the stubs on its edges, yellow across the top edge,
    // magenta down column 3 to the bottom edge.
    EXPECT_TRUE(Solid(Region(QRect(37, 45, 100, 4)), Red));
    EXPECT_TRUE(Solid(Region(QRect(157, 65, 130, 4)), Cyan));
    EXPECT_TRUE(Solid(Region(QRect(147, 37, 4, 10)), Yellow));
    EXPECT_TRUE(Solid(Region(QRect(151, 67, 4, 220)), Magenta));
    EXPECT_EQ(Region(QRect(137, 47, 20, 20)), Region(before, QRect(137, 47, 20, 20)));  // the marble shows
    EXPECT_FALSE(doc->m_bFiredLeft[0]);  // a preview fires nothing
    Release({20, 57}, Qt::RightButton);
    Settle();
    EXPECT_EQ(Differences(Surface(), before, Ratio()), 0);
}

TEST_F(BoardView, ShowsExactlyTheReferenceLightOnRandomBoards) {
    std::mt19937 random(11);
    for (int round = 0; round < 4; ++round) {
        const int C = 4 + int(random() % 10);
        const int R = 4 + int(random() % 10);
        std::vector<std::string> hidden(R), guess(R);
        for (int r = 0; r < R; ++r) {
            for (int c = 0; c < C; ++c) {
                hidden[r] += "rbgymcwk......"[random() % 14];
                guess[r] += "rbgymcwkx....."[random() % 14];
            }
        }
        StartGame({hidden.begin(), hidden.end()}, {guess.begin(), guess.end()});
        const std::vector<PortAt> ports = AllPorts(C, R);
        for (int shot = 0; shot < 8; ++shot) {
            const PortAt& port = ports[random() % ports.size()];
            const bool left = random() % 2 == 0;
            const bool wasFired = (port.column < 0 ? doc->m_bFiredLeft[port.row]
                                   : port.column >= C ? doc->m_bFiredRight[port.row]
                                   : port.row < 0 ? doc->m_bFiredTop[port.column]
                                                  : doc->m_bFiredBottom[port.column]);
            QImage expected = Surface();
            if (left) {
                Paste(expected, IDB_FIRED_MARK, MarkAt(port.column, port.row));
                ApplyFills(expected, Shot(port.column, port.row, true));
            } else {
                ApplyFills(expected, Shot(port.column, port.row, false));
                if (wasFired) {
                    ApplyFills(expected, Shot(port.column, port.row, true));
                }
            }
            const Qt::MouseButton button = left ? Qt::LeftButton : Qt::RightButton;
            Press(port.click, button);
            EXPECT_EQ(Differences(Surface(), expected, Ratio()), 0)
                << C << " x " << R << " port (" << port.column << ", " << port.row << ") "
                << (left ? "left" : "right");
            Release(port.click, button);
            Settle();
            EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0) << "after release";
        }
    }
}

TEST_F(BoardView, RightPressShowsThePreviewAloneUntilThePortIsFiredThenBothLights) {
    StartGame(RedAt3, Empty8);  // the guesses miss the marble, so the two lights differ
    const QPoint port{20, 57};
    QImage previewOnly = Surface();
    ApplyFills(previewOnly, Shot(-1, 0, false));
    Press(port, Qt::RightButton);
    EXPECT_EQ(Differences(Surface(), previewOnly, Ratio()), 0);
    Release(port, Qt::RightButton);
    Click(port);
    QImage both = Surface();
    ApplyFills(both, Shot(-1, 0, false));
    ApplyFills(both, Shot(-1, 0, true));  // the real exits over the preview
    Press(port, Qt::RightButton);
    EXPECT_EQ(Differences(Surface(), both, Ratio()), 0);
    EXPECT_TRUE(Solid(Region(QRect(147, 5, 4, 25)), Yellow));  // the real yellow exit at the top
    Release(port, Qt::RightButton);
}

TEST_F(BoardView, MarksExactlyTheFiredPortsOnEveryRepaint) {
    StartGame(Empty8);
    const std::vector<PortAt> fired{{-1, 2, {20, 117}}, {8, 7, {302, 267}}, {5, -1, {207, 20}}, {0, 8, {57, 302}}};
    for (const PortAt& port : fired) {
        Click(port.click);
    }
    for (int repaint = 0; repaint < 3; ++repaint) {
        for (const PortAt& port : AllPorts(8, 8)) {
            const bool isFired = std::any_of(fired.begin(), fired.end(), [&](const PortAt& f) {
                return f.column == port.column && f.row == port.row;
            });
            const QRect mark(MarkAt(port.column, port.row), QSize(28, 28));
            EXPECT_EQ(Region(mark) == ResourcePicture(IDB_FIRED_MARK, Ratio()), isFired)
                << "port (" << port.column << ", " << port.row << ") repaint " << repaint;
        }
        view->InvalidateView();
        Settle();
        ViewWidget()->repaint();  // a paint event shows the surface and must leave it alone
    }
    // A fired port fired again stays fired, and its mark stays.
    Click({20, 117});
    EXPECT_TRUE(doc->m_bFiredLeft[2]);
    EXPECT_EQ(Region(QRect(MarkAt(-1, 2), QSize(28, 28))), ResourcePicture(IDB_FIRED_MARK, Ratio()));
}

TEST_F(BoardView, ACellStepsAndShowsItsNewPictureWhileTheButtonIsDown) {
    StartGame(Empty8);
    const QPoint cell = CellCentre(2, 5);
    const QRect area(102, 192, 30, 30);
    constexpr UINT forward[] = {IDB_RED_MARBLE, IDB_BLUE_MARBLE, IDB_GREEN_MARBLE, IDB_YELLOW_MARBLE,
                                IDB_MAGENTA_MARBLE, IDB_CYAN_MARBLE, IDB_WHITE_MARBLE, IDB_BLACK_MARBLE,
                                IDB_PLAIN_TILE, IDB_RING_TILE};
    for (const UINT id : forward) {
        Press(cell);
        EXPECT_EQ(Region(area), ResourcePicture(id, Ratio())) << "picture " << id;
        Release(cell);
        Settle();
    }
    EXPECT_EQ(doc->m_GuessBoard[2][5], EmptyCell);
    for (int i = 0; i < 10; ++i) {
        Click(cell, Qt::RightButton);
        EXPECT_EQ(doc->m_GuessBoard[2][5], (EmptyCell + 9 * (i + 1)) % 10) << i;
    }
    Click(cell, Qt::RightButton);
    EXPECT_EQ(doc->m_GuessBoard[2][5], MarkedEmpty);
    EXPECT_EQ(Region(area), ResourcePicture(IDB_PLAIN_TILE, Ratio()));
    Click(cell);  // a left click undoes a right click
    EXPECT_EQ(doc->m_GuessBoard[2][5], EmptyCell);
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
}

TEST_F(BoardView, ShowActualBoardTogglesTheHiddenBoardWithItsCheckMark) {
    StartGame(RedAt3);
    CCmdUI check(ID_OPTIONS_SHOWACTUAL);
    frame->OnCommand(ID_OPTIONS_SHOWACTUAL);
    Settle();
    frame->OnUpdateCmdUI(check);
    EXPECT_EQ(check.m_nCheck, 1);
    EXPECT_TRUE(check.m_bEnabled);
    EXPECT_EQ(Region(QRect(132, 42, 30, 30)), ResourcePicture(IDB_RED_MARBLE, Ratio()));
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
    frame->OnCommand(ID_OPTIONS_SHOWACTUAL);
    Settle();
    frame->OnUpdateCmdUI(check);
    EXPECT_EQ(check.m_nCheck, 0);
    EXPECT_EQ(Region(QRect(132, 42, 30, 30)), ResourcePicture(IDB_RING_TILE, Ratio()));
    EXPECT_TRUE(doc->m_bHiddenShown);
}

// The menu takes its check marks from the view as it opens: the menu opened after the mark shows
// the item unchecked.
TEST_F(BoardView, MarkingACellWhileTheHiddenBoardShowsTurnsItOffAndUnchecksTheMenu) {
    StartGame(RedAt3);
    frame->OnCommand(ID_OPTIONS_SHOWACTUAL);
    Settle();
    QAction* item = MenuItem(ID_OPTIONS_SHOWACTUAL);
    ASSERT_NE(item, nullptr);
    QMenu* options = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(options, nullptr);
    emit options->aboutToShow();
    ASSERT_TRUE(item->isChecked());
    Press(CellCentre(0, 0));
    EXPECT_FALSE(doc->m_bShowHidden);
    EXPECT_TRUE(doc->m_bHiddenShown);
    emit options->aboutToShow();
    EXPECT_FALSE(item->isChecked());
    // Only the clicked cell is redrawn at once; the marble of the hidden board still shows.
    EXPECT_EQ(Region(QRect(42, 42, 30, 30)), ResourcePicture(IDB_RED_MARBLE, Ratio()));  // the new guess
    EXPECT_EQ(Region(QRect(132, 42, 30, 30)), ResourcePicture(IDB_RED_MARBLE, Ratio()));
    Release(CellCentre(0, 0));
    Settle();
    EXPECT_EQ(Region(QRect(132, 42, 30, 30)), ResourcePicture(IDB_RING_TILE, Ratio()));
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
}

TEST_F(BoardView, IgnoresTheSecondPressOfADoubleClick) {
    StartGame(Empty8);
    const QPoint cell = CellCentre(4, 4);
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, InWindow(cell));
    Settle();
    EXPECT_EQ(doc->m_GuessBoard[4][4], RedMarble);
    QTest::mouseDClick(Window(), Qt::RightButton, {}, InWindow(cell));
    Settle();
    EXPECT_EQ(doc->m_GuessBoard[4][4], EmptyCell);

    // On a port: the first click fires and its release wipes the light; the second press of the
    // double click must not bring it back.
    const QPoint port{20, 147};
    Press(port);
    QuickRelease(port);
    Settle();
    const QImage wiped = Surface();
    ASSERT_EQ(Differences(wiped, ExpectedBoard(), Ratio()), 0);
    QuickPress(port);
    EXPECT_EQ(Differences(Surface(), wiped, Ratio()), 0) << "the second press drew light";
    Release(port);
    Settle();
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
}

TEST_F(BoardView, CornersTakeNoClickButTheReleaseRepaints) {
    StartGame(Empty8);
    const QImage before = Surface();
    for (const QPoint corner : {QPoint(0, 0), QPoint(41, 41), QPoint(300, 10), QPoint(10, 323), QPoint(323, 323)}) {
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            Press(corner, button);
            EXPECT_EQ(Differences(Surface(), before, Ratio()), 0);
            // Light drawn by hand must go at the release, to show that the release repaints.
            view->FireBeam(-1, 0, WhiteLight, Preview);
            Release(corner, button);
            Settle();
            EXPECT_EQ(Differences(Surface(), before, Ratio()), 0) << corner.x() << ", " << corner.y();
        }
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(doc->m_bFiredLeft[i] || doc->m_bFiredRight[i] || doc->m_bFiredTop[i] || doc->m_bFiredBottom[i]);
    }
}

TEST_F(BoardView, StatusPanesFollowTheGameAndKeepItsLastNumbersAfterwards) {
    frame->OnCommand(ID_FILE_NEW);
    Settle();
    const std::string maximum = std::to_string(doc->GetMaxPoints());
    ExpectPanes(std::to_string(doc->ComputeScore()), maximum);
    const int before = doc->ComputeScore();
    Click({20, 57});
    ExpectPanes(std::to_string(before - 2), maximum);
    frame->OnCommand(ID_GAME_DONE);
    Settle();
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(doc->m_bGameOver);
    // After the game: clicks do nothing, repaints leave the panes alone.
    Click({20, 87});
    Click(CellCentre(1, 1));
    EXPECT_FALSE(doc->m_bFiredLeft[1]);
    EXPECT_EQ(doc->m_GuessBoard[1][1], EmptyCell);
    frame->OnCommand(ID_OPTIONS_SHOWACTUAL);  // works between games too
    Settle();
    EXPECT_TRUE(doc->m_bShowHidden);
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
    ExpectPanes(std::to_string(before - 2), maximum);
}

TEST_F(BoardView, BoardSizeAndMarbleNumberOnlyBetweenGames) {
    const auto enabled = [this](UINT id) {
        CCmdUI ui(id);
        frame->OnUpdateCmdUI(ui);
        return ui.m_bEnabled;
    };
    EXPECT_TRUE(enabled(ID_OPTIONS_BOARDSIZE));
    EXPECT_TRUE(enabled(ID_OPTIONS_MARBLES));
    frame->OnCommand(ID_FILE_NEW);
    EXPECT_FALSE(enabled(ID_OPTIONS_BOARDSIZE));
    EXPECT_FALSE(enabled(ID_OPTIONS_MARBLES));
    EXPECT_TRUE(enabled(ID_OPTIONS_SHOWACTUAL));
    frame->OnCommand(ID_GAME_DONE);
    EXPECT_TRUE(enabled(ID_OPTIONS_BOARDSIZE));
    EXPECT_TRUE(enabled(ID_OPTIONS_MARBLES));
}
