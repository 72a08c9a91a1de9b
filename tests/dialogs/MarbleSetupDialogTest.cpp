// The Marble setup dialog: one column per kind, each changing only its own count; on its own,
// and as the view's Options > Marble number command runs it for the real program.
#include <QDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "dialogs/MarbleSetupDialog.h"
#include "model/PrismelDoc.h"
#include "platform/qt/QtTestAccess.h"
#include "res/resource.h"
#include "tests/dialogs/DialogDriving.h"
#include "tests/dialogs/LayoutChecks.h"
#include "tests/dialogs/MenuChoice.h"
#include "tests/support/QtInput.h"
#include "tests/support/QtProgram.h"

namespace {

// The kinds and their controls, by CellCode: picture, count text, spinner.
struct KindControls {
    const char* colour;
    UINT bitmap;
    int count;
    int spinner;
};
constexpr KindControls Kinds[] = {
    {"red", 143, 1001, 1030},    {"blue", 148, 1002, 1031},    {"green", 138, 1007, 1032},
    {"yellow", 132, 1014, 1033}, {"magenta", 139, 1006, 1035}, {"cyan", 134, 1005, 1036},
    {"white", 152, 1015, 1039},  {"black", 131, 1003, 1037},
};
constexpr int KindCount = 8;

constexpr auto Up = QStyle::SC_ScrollBarSubLine;
constexpr auto Down = QStyle::SC_ScrollBarAddLine;

// The controls of an open dialog.
QScrollBar* Spinner(const CDialog& dialog, int kind) {
    return qobject_cast<QScrollBar*>(QtDialogItem(dialog.GetPeer(), Kinds[kind].spinner));
}
void Click(const CDialog& dialog, int buttonId) {
    QTest::mouseClick(qobject_cast<QPushButton*>(QtDialogItem(dialog.GetPeer(), buttonId)), Qt::LeftButton);
}

void SetAllCounts(CMarbleSetupDialog& dialog, const char* count) {
    for (int kind = 0; kind < KindCount; ++kind) {
        dialog.CountText(kind) = count;
    }
}

TEST(MarbleSetupDialog, MatchesTemplate153) {
    CMarbleSetupDialog dialog;
    EXPECT_EQ(dialog.GetTemplate().id, 153u);
    const TemplateWindow made(dialog.GetTemplate());
    ExpectLayoutMatchesTemplate(made.Window(), dialog.GetTemplate(), made.Peer().GetBaseUnits());
    EXPECT_EQ(made.Window().windowTitle(), QStringLiteral("Marble Setup Dialog"));
}

TEST(MarbleSetupDialog, ColumnsStandInKindOrderPictureAboveCountAboveSpinner) {
    CMarbleSetupDialog dialog;
    const DialogTemplate& dialogTemplate = dialog.GetTemplate();
    const TemplateWindow made(dialogTemplate);
    int previousLeft = -1;
    for (int kind = 0; kind < KindCount; ++kind) {
        SCOPED_TRACE(Kinds[kind].colour);
        ASSERT_TRUE(made.Item(Kinds[kind].count) && made.Item(Kinds[kind].spinner));
        const QRect count = made.Item(Kinds[kind].count)->geometry();
        const QRect spinner = made.Item(Kinds[kind].spinner)->geometry();
        EXPECT_GT(count.left(), previousLeft);
        previousLeft = count.left();
        EXPECT_GT(spinner.top(), count.bottom());
        EXPECT_TRUE(count.left() < spinner.center().x() && spinner.center().x() < count.right());

        // The picture over this column is the kind's marble.
        int pictures = 0;
        for (const DialogControl& control : dialogTemplate.controls) {
            if (control.kind == ControlKind::Bitmap && control.image == Kinds[kind].bitmap) {
                ++pictures;
                const CRect picture =
                    MapDialogRect(control.x, control.y, control.cx, control.cy, made.Peer().GetBaseUnits());
                EXPECT_LT(picture.top, count.top());
                EXPECT_LE(picture.bottom, count.top());
                const int middle = count.center().x();
                EXPECT_TRUE(picture.left < middle && middle < picture.right);
            }
        }
        EXPECT_EQ(pictures, 1);
    }
}

TEST(MarbleSetupDialog, CountsStartAtOneAndOpenAsGiven) {
    CMarbleSetupDialog dialog;
    for (int kind = 0; kind < KindCount; ++kind) {
        EXPECT_EQ(dialog.CountText(kind), "1") << Kinds[kind].colour;
    }
    dialog.CountText(3) = "0";  // a count lowered after a crowded game
    const int result = RunModal(dialog, [&] {
        for (int kind = 0; kind < KindCount; ++kind) {
            EXPECT_EQ(dialog.GetDlgItemText(Kinds[kind].count), kind == 3 ? "0" : "1") << Kinds[kind].colour;
        }
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
}

class MarbleColumn : public testing::TestWithParam<int> {};

TEST_P(MarbleColumn, ChangesOnlyItsOwnKind) {
    const int kind = GetParam();
    CMarbleSetupDialog dialog;
    SetAllCounts(dialog, "5");
    const int result = RunModal(dialog, [&] {
        ClickArrow(Spinner(dialog, kind), Up);
        EXPECT_EQ(dialog.GetDlgItemText(Kinds[kind].count), "6");
        ClickArrow(Spinner(dialog, kind), Down, 3);
        for (int other = 0; other < KindCount; ++other) {
            EXPECT_EQ(dialog.GetDlgItemText(Kinds[other].count), other == kind ? "3" : "5") << Kinds[other].colour;
        }
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    for (int other = 0; other < KindCount; ++other) {
        EXPECT_EQ(dialog.CountText(other), other == kind ? "3" : "5") << Kinds[other].colour;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarbleColumn, testing::Range(0, KindCount),
                         [](const testing::TestParamInfo<int>& param) { return std::string(Kinds[param.param].colour); });

TEST(MarbleSetupDialog, CountsStayWithinNoneToNine) {
    CMarbleSetupDialog dialog;
    dialog.CountText(0) = "8";
    dialog.CountText(7) = "1";
    const int result = RunModal(dialog, [&] {
        ClickArrow(Spinner(dialog, 0), Up, 3);
        ClickArrow(Spinner(dialog, 7), Down, 3);
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.CountText(0), "9");
    EXPECT_EQ(dialog.CountText(7), "0");
}

// Options > Marble number in the real program: the view's own command fills the dialog from the
// document's counts and hands them back on OK only.
class MarblesCommand : public QtProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }

    // Chooses the command from the menu; whileOpen runs on its dialog and must end it. Returns
    // the result the dialog ended with.
    int Choose(const std::function<void(QDialog&)>& whileOpen) {
        return ChooseDialogCommand(*FrameWidget(), ID_OPTIONS_MARBLES, "Marble Setup Dialog", whileOpen);
    }

    std::array<int, KindCount> Counts() const {
        std::array<int, KindCount> counts{};
        Doc().GetMarbleCounts(counts);
        return counts;
    }
};

QScrollBar* Spinner(const QDialog& dialog, int kind) { return DialogScrollBar(dialog, Kinds[kind].spinner); }

TEST_F(MarblesCommand, AllZerosEmptyTheNextGame) {
    const int result = Choose([](QDialog& dialog) {
        for (int kind = 0; kind < KindCount; ++kind) {
            ClickArrow(Spinner(dialog, kind), Down, 2);
        }
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Counts(), (std::array<int, KindCount>{}));
    Frame().OnCommand(ID_FILE_NEW);
    ASSERT_FALSE(Doc().m_bGameOver) << "no new game began";
    for (int column = 0; column < Doc().m_nColumns; ++column) {
        for (int row = 0; row < Doc().m_nRows; ++row) {
            EXPECT_EQ(Doc().m_HiddenBoard[column][row], EmptyCell) << column << ", " << row;
        }
    }
}

TEST_F(MarblesCommand, EachColumnStepsTheCountTheDocumentKeepsForItsKind) {
    const int result = Choose([](QDialog& dialog) {
        for (int kind = 0; kind < KindCount; ++kind) {
            ClickArrow(Spinner(dialog, kind), Up, kind);  // kind k ends at 1 + k
        }
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Counts(), (std::array<int, KindCount>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Counts that differ kind by kind, so that no column can show another kind's.
TEST_F(MarblesCommand, OpensWithTheDocumentsCountEachUnderItsOwnKind) {
    const int counts[KindCount] = {0, 1, 2, 3, 4, 5, 6, 7};
    Doc().SetMarbleCounts(counts);
    const int result = Choose([](QDialog& dialog) {
        for (int kind = 0; kind < KindCount; ++kind) {
            EXPECT_EQ(DialogItemText(dialog, Kinds[kind].count), std::to_string(kind)) << Kinds[kind].colour;
        }
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Counts(), (std::array<int, KindCount>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(MarblesCommand, CancelAfterSeveralStepsLeavesTheDocumentAsItWas) {
    const int result = Choose([](QDialog& dialog) {
        ClickArrow(Spinner(dialog, 1), Up, 4);
        ClickArrow(Spinner(dialog, 6), Down, 1);
        EXPECT_EQ(DialogItemText(dialog, Kinds[1].count), "5");
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Counts(), (std::array<int, KindCount>{1, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
