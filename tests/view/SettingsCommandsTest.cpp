// The view's Board size and Marble number commands, through the real modal dialogs that the
// view's own handlers make: real clicks on their spinners and buttons, with a watchdog that
// closes anything left open.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <QPushButton>
#include <QScrollBar>

#include "BoardFixture.h"
#include "dialogs/MarbleSetupDialog.h"
#include "dialogs/RowColumnDialog.h"
#include "tests/support/DialogWatch.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/QtInput.h"

namespace {

class SettingsCommands : public BoardFixture {
protected:
    // The open dialog of the modal window, which the handler under test made.
    CDialogPeer* AsDialog(QWidget* modal) const {
        CDialogPeer* dialog = watch.PeerOf(modal);
        EXPECT_NE(dialog, nullptr) << "not one of the program's dialogs";
        return dialog;
    }

    static void PushButton(CDialogPeer* dialog, int button) {
        auto* push = qobject_cast<QPushButton*>(QtDialogItem(dialog, button));
        ASSERT_NE(push, nullptr) << button;
        QTest::mouseClick(push, Qt::LeftButton);
    }

    // The upper arrow counts up, the lower one down.
    static void Step(CDialogPeer* dialog, int spinner, int steps) {
        auto* bar = qobject_cast<QScrollBar*>(QtDialogItem(dialog, spinner));
        ASSERT_NE(bar, nullptr) << spinner;
        ClickArrow(bar, steps > 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, std::abs(steps));
    }

    // The main frame owns the view's dialogs, and each opens centred over it.
    void ExpectOverTheFrame(const QWidget* modal) const {
        EXPECT_EQ(modal->parentWidget(), FrameWidget());
        const QPoint offset = modal->frameGeometry().center() - FrameWidget()->frameGeometry().center();
        EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
    }

    DialogWatch watch;
};

TEST_F(SettingsCommands, BoardSizeOpensWithTheSizeAndOkResizesTheWindowAtOnce) {
    FrameWidget()->move(400, 300);  // room all round for a dialog centred over it
    Settle();
    ModalDriver driver;
    driver
        .Then([this](QWidget* modal) {
            CDialogPeer* dialog = AsDialog(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Row Column Dialog"));
            ExpectOverTheFrame(modal);
            EXPECT_EQ(dialog->GetItemText(IDC_COLUMNS_TEXT), "8");
            EXPECT_EQ(dialog->GetItemText(IDC_ROWS_TEXT), "8");
            Step(dialog, IDC_COLUMNS_SPIN, 26);  // stops at 32
            Step(dialog, IDC_ROWS_SPIN, -5);     // stops at 4
            EXPECT_EQ(dialog->GetItemText(IDC_COLUMNS_TEXT), "32");
            EXPECT_EQ(dialog->GetItemText(IDC_ROWS_TEXT), "4");
            PushButton(dialog, IDOK);
        })
        .ForbidOthers();
    frame->OnCommand(ID_OPTIONS_BOARDSIZE);
    Settle();
    EXPECT_EQ(doc->m_nColumns, 32);
    EXPECT_EQ(doc->m_nRows, 4);
    EXPECT_EQ(ViewWidget()->size(), QSize(1044, 204));
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
}

TEST_F(SettingsCommands, BoardSizeOkWithTheSameNumbersStillEmptiesTheBoardsAndClearsTheMarks) {
    frame->OnCommand(ID_FILE_NEW);
    Click({20, 57});
    Click(CellCentre(3, 3));
    frame->OnCommand(ID_GAME_DONE);
    ASSERT_TRUE(doc->m_bFiredLeft[0]);
    ModalDriver driver;
    driver.Then([this](QWidget* modal) { PushButton(AsDialog(modal), IDOK); }).ForbidOthers();
    frame->OnCommand(ID_OPTIONS_BOARDSIZE);
    Settle();
    EXPECT_FALSE(doc->m_bFiredLeft[0]);
    EXPECT_EQ(doc->m_GuessBoard[3][3], EmptyCell);
    EXPECT_EQ(ViewWidget()->size(), QSize(324, 324));
    EXPECT_EQ(Differences(Surface(), ExpectedBoard(), Ratio()), 0);
}

TEST_F(SettingsCommands, CancelAfterStepsChangesNothing) {
    doc->m_GuessBoard[1][1] = RedMarble;
    doc->m_bFiredTop[2] = true;
    const int counts[MarbleKindCount] = {0, 1, 2, 3, 4, 5, 6, 7};
    doc->SetMarbleCounts(counts);
    ModalDriver driver;
    driver
        .Then([this](QWidget* modal) {
            Step(AsDialog(modal), IDC_COLUMNS_SPIN, 3);
            PushButton(AsDialog(modal), IDCANCEL);
        })
        .Then([this](QWidget* modal) {
            Step(AsDialog(modal), IDC_RED_SPIN, 4);
            PushButton(AsDialog(modal), IDCANCEL);
        })
        .ForbidOthers();
    frame->OnCommand(ID_OPTIONS_BOARDSIZE);
    frame->OnCommand(ID_OPTIONS_MARBLES);
    EXPECT_EQ(doc->m_nColumns, 8);
    EXPECT_EQ(doc->m_GuessBoard[1][1], RedMarble);
    EXPECT_TRUE(doc->m_bFiredTop[2]);
    int after[MarbleKindCount];
    doc->GetMarbleCounts(after);
    EXPECT_TRUE(std::equal(std::begin(counts), std::end(counts), std::begin(after)));
}

TEST_F(SettingsCommands, MarbleNumberOpensWithTheCountsAndEachColumnStepsItsOwnKind) {
    const int counts[MarbleKindCount] = {1, 2, 3, 4, 5, 6, 9, 0};
    doc->SetMarbleCounts(counts);
    ModalDriver driver;
    driver
        .Then([this](QWidget* modal) {
            CDialogPeer* dialog = AsDialog(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Marble Setup Dialog"));
            EXPECT_EQ(modal->parentWidget(), FrameWidget());
            const int texts[] = {IDC_RED_COUNT, IDC_BLUE_COUNT, IDC_GREEN_COUNT, IDC_YELLOW_COUNT,
                                 IDC_MAGENTA_COUNT, IDC_CYAN_COUNT, IDC_WHITE_COUNT, IDC_BLACK_COUNT};
            const char* shown[] = {"1", "2", "3", "4", "5", "6", "9", "0"};
            for (int kind = 0; kind < MarbleKindCount; ++kind) {
                EXPECT_EQ(dialog->GetItemText(texts[kind]), shown[kind]) << "kind " << kind;
            }
            Step(dialog, IDC_RED_SPIN, 2);
            Step(dialog, IDC_CYAN_SPIN, -1);
            Step(dialog, IDC_WHITE_SPIN, 1);   // stays at 9
            Step(dialog, IDC_BLACK_SPIN, -1);  // stays at 0
            PushButton(dialog, IDOK);
        })
        .ForbidOthers();
    const QImage before = Surface();
    frame->OnCommand(ID_OPTIONS_MARBLES);
    Settle();
    int after[MarbleKindCount];
    doc->GetMarbleCounts(after);
    const int expected[MarbleKindCount] = {3, 2, 3, 4, 5, 5, 9, 0};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(after)));
    EXPECT_TRUE(doc->m_bGameOver);
    EXPECT_EQ(Differences(Surface(), before, Ratio()), 0);
}

TEST_F(SettingsCommands, NeitherDialogOpensDuringAGame) {
    frame->OnCommand(ID_FILE_NEW);
    ModalDriver driver;
    driver.ForbidOthers();
    frame->OnCommand(ID_OPTIONS_BOARDSIZE);
    frame->OnCommand(ID_OPTIONS_MARBLES);
    Settle();
    EXPECT_EQ(doc->m_nColumns, 8);
    EXPECT_FALSE(doc->m_bGameOver);
}

}  // namespace
