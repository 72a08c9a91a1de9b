// The recording canvas the tests draw on: it must keep fills and pictures in call order and say
// what changed as a real surface does, or every test that trusts it checks the wrong thing.
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/CaseName.h"
#include "tests/support/RecordingDC.h"
#include "view/BitmapTable.h"

namespace {

struct ChangedCase {
    const char* what;
    std::vector<Drawing> drawn;
    CRect changed;
};

void PrintTo(const ChangedCase& c, std::ostream* out) { *out << c.what; }

const ChangedCase ChangedCases[] = {
    {"nothing drawn: an empty rectangle", {}, {}},
    {"one fill: its rectangle", {Fill{{5, 6, 9, 30}, 2}}, {5, 6, 9, 30}},
    {"two fills apart: the box around both", {Fill{{5, 6, 9, 30}, 2}, Fill{{100, 1, 104, 3}, 0}}, {5, 1, 104, 30}},
    {"an empty fill covers nothing", {Fill{{5, 6, 5, 30}, 2}, Fill{{50, 60, 40, 70}, 1}}, {}},
    {"a picture: its size from the picture table", {Picture{FiredMarkBitmap, {1, 72}}}, {1, 72, 29, 100}},
    {"a picture and a fill", {Picture{TopLeftCornerBitmap, {0, 0}}, Fill{{45, 45, 49, 80}, 5}}, {0, 0, 49, 80}},
    {"a picture outside the table draws nothing", {Picture{BitmapCount, {10, 10}}, Picture{-1, {3, 3}}}, {}},
};

class RecordingDCChanged : public testing::TestWithParam<ChangedCase> {};

void Draw(CDC& dc, const Drawing& drawing) {
    if (const auto* fill = std::get_if<Fill>(&drawing)) {
        dc.FillSolidRect(fill->rect, fill->colour);
    } else {
        const auto& picture = std::get<Picture>(drawing);
        dc.DrawPicture(picture.number, picture.at);
    }
}

TEST_P(RecordingDCChanged, RecordsInCallOrderAndGivesTheBoxOnce) {
    const ChangedCase& c = GetParam();
    CRecordingDC dc;
    for (const Drawing& drawing : c.drawn) {
        Draw(dc, drawing);
    }
    EXPECT_EQ(dc.Drawings(), c.drawn);
    EXPECT_EQ(dc.TakeChangedRect(), c.changed);
    EXPECT_EQ(dc.TakeChangedRect(), CRect{}) << "taken already";
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordingDCChanged, testing::ValuesIn(ChangedCases), CaseName());

TEST(RecordingDC, TheBoxStartsAfreshAfterItIsTaken) {
    CRecordingDC dc;
    dc.FillSolidRect({0, 0, 500, 500}, 0);
    dc.TakeChangedRect();
    dc.FillSolidRect({10, 20, 14, 40}, 3);
    EXPECT_EQ(dc.TakeChangedRect(), (CRect{10, 20, 14, 40}));
    EXPECT_EQ(dc.Fills().size(), 2u) << "taking the box forgets no drawing";
}

TEST(RecordingDC, FillsAndPicturesKeepTheirOwnOrder) {
    CRecordingDC dc;
    dc.FillSolidRect({1, 1, 2, 2}, 1);
    dc.DrawPicture(TopPortBitmap, {42, 0});
    dc.FillSolidRect({3, 3, 4, 4}, 4);
    dc.DrawPicture(LeftPortBitmap, {0, 42});
    EXPECT_EQ(dc.Fills(), (std::vector<Fill>{{{1, 1, 2, 2}, 1}, {{3, 3, 4, 4}, 4}}));
    EXPECT_EQ(dc.Pictures(), (std::vector<Picture>{{TopPortBitmap, {42, 0}}, {LeftPortBitmap, {0, 42}}}));
}

}  // namespace
