// The Marble setup dialog: one column per kind, each changing only its own count.
#include <QPushButton>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "LayoutChecks.h"
#include "ModalDriver.h"
#include "dialogs/MarbleSetupDialog.h"
#include "model/PrismelDoc.h"

namespace {

// The kinds and their controls, by CellCode: picture, count text, spinner.
struct KindControls {
    const char* colour;
    int bitmap;
    int count;
    int spinner;
};
constexpr KindControls Kinds[] = {
    {"red", 143, 1001, 1030},   {"blue", 148, 1002, 1031},    {"green", 138, 1007, 1032},
    {"yellow", 132, 1014, 1033}, {"magenta", 139, 1006, 1035}, {"cyan", 134, 1005, 1036},
    {"white", 152, 1015, 1039},  {"black", 131, 1003, 1037},
};
constexpr int KindCount = 8;

constexpr auto Up = QStyle::SC_ScrollBarSubLine;
constexpr auto Down = QStyle::SC_ScrollBarAddLine;

QScrollBar* Spinner(const CDialog& dialog, int kind) {
    return qobject_cast<QScrollBar*>(dialog.GetDlgItem(Kinds[kind].spinner));
}

void Click(const CDialog& dialog, int buttonId) {
    QTest::mouseClick(qobject_cast<QPushButton*>(dialog.GetDlgItem(buttonId)), Qt::LeftButton);
}

void SetAllCounts(CMarbleSetupDialog& dialog, const char* count) {
    for (int kind = 0; kind < KindCount; ++kind) {
        dialog.CountText(kind) = count;
    }
}

TEST(MarbleSetupDialog, MatchesTemplate153) {
    CMarbleSetupDialog dialog;
    ExpectLayoutMatchesTemplate(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Marble Setup Dialog"));
}

TEST(MarbleSetupDialog, ColumnsStandInKindOrderPictureAboveCountAboveSpinner) {
    CMarbleSetupDialog dialog;
    const DialogTemplate& dialogTemplate = dialog.GetTemplate();
    int previousLeft = -1;
    for (int kind = 0; kind < KindCount; ++kind) {
        SCOPED_TRACE(Kinds[kind].colour);
        const QRect count = dialog.GetDlgItem(Kinds[kind].count)->geometry();
        const QRect spinner = Spinner(dialog, kind)->geometry();
        EXPECT_GT(count.left(), previousLeft);
        previousLeft = count.left();
        EXPECT_GT(spinner.top(), count.bottom());
        EXPECT_TRUE(count.left() < spinner.center().x() && spinner.center().x() < count.right());

        // The picture over this column is the kind's marble.
        const std::string path = ":/bitmaps/" + std::to_string(Kinds[kind].bitmap) + ".png";
        int pictures = 0;
        for (const DialogControl& control : dialogTemplate.controls) {
            if (control.kind == ControlKind::Bitmap && path == control.text) {
                ++pictures;
                const CRect picture = MapDialogRect(control.x, control.y, control.cx, control.cy,
                                                    dialog.GetBaseUnits());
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
            EXPECT_EQ(dialog.GetDlgItemText(Kinds[kind].count), kind == 3 ? "0" : "1")
                << Kinds[kind].colour;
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
            EXPECT_EQ(dialog.GetDlgItemText(Kinds[other].count), other == kind ? "3" : "5")
                << Kinds[other].colour;
        }
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    for (int other = 0; other < KindCount; ++other) {
        EXPECT_EQ(dialog.CountText(other), other == kind ? "3" : "5") << Kinds[other].colour;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MarbleColumn, testing::Range(0, KindCount),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string(Kinds[param.param].colour);
                         });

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

// The marble command as the view runs it: the document's counts in, and back on IDOK only.
int RunMarbles(CPrismelDoc& doc, const std::function<void(CMarbleSetupDialog&)>& whileOpen) {
    CMarbleSetupDialog dialog;
    std::array<int, KindCount> counts{};
    doc.GetMarbleCounts(counts);
    for (int kind = 0; kind < KindCount; ++kind) {
        dialog.CountText(kind).Format("%d", counts[kind]);
    }
    const int result = RunModal(dialog, [&] { whileOpen(dialog); });
    if (result == IDOK) {
        for (int kind = 0; kind < KindCount; ++kind) {
            counts[kind] = TextToInt(dialog.CountText(kind));
        }
        doc.SetMarbleCounts(counts);
    }
    return result;
}

std::array<int, KindCount> Counts(const CPrismelDoc& doc) {
    std::array<int, KindCount> counts{};
    doc.GetMarbleCounts(counts);
    return counts;
}

TEST(MarbleSetupDialog, AllZerosEmptyTheNextGame) {
    CPrismelDoc doc;
    const int result = RunMarbles(doc, [](CMarbleSetupDialog& dialog) {
        for (int kind = 0; kind < KindCount; ++kind) {
            ClickArrow(Spinner(dialog, kind), Down, 2);
        }
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Counts(doc), (std::array<int, KindCount>{}));
    doc.OnNewGame();
    for (int column = 0; column < doc.m_nColumns; ++column) {
        for (int row = 0; row < doc.m_nRows; ++row) {
            EXPECT_EQ(doc.m_HiddenBoard[column][row], EmptyCell) << column << ", " << row;
        }
    }
}

TEST(MarbleSetupDialog, EachColumnStepsTheCountTheDocumentKeepsForItsKind) {
    CPrismelDoc doc;
    const int result = RunMarbles(doc, [](CMarbleSetupDialog& dialog) {
        for (int kind = 0; kind < KindCount; ++kind) {
            ClickArrow(Spinner(dialog, kind), Up, kind);  // kind k ends at 1 + k
        }
        Click(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Counts(doc), (std::array<int, KindCount>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(MarbleSetupDialog, CancelAfterSeveralStepsLeavesTheDocumentAsItWas) {
    CPrismelDoc doc;
    const int result = RunMarbles(doc, [](CMarbleSetupDialog& dialog) {
        ClickArrow(Spinner(dialog, 1), Up, 4);
        ClickArrow(Spinner(dialog, 6), Down, 1);
        EXPECT_EQ(dialog.GetDlgItemText(Kinds[1].count), "5");
        QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Counts(doc), (std::array<int, KindCount>{1, 1, 1, 1, 1, 1, 1, 1}));
}

}  // namespace
