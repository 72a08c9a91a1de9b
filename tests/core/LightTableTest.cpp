// The light table: every colour meets exactly one fate in every cell.
#include <gtest/gtest.h>

#include "model/MarbleTable.h"

TEST(LightTable, RowsAreDisjointAndCoverWhiteLight) {
    for (int code = 0; code < CellCodeCount; ++code) {
        int all = 0;
        for (int a = 0; a < BeamOutcomeCount; ++a) {
            all |= MarbleTable[code][a];
            for (int b = a + 1; b < BeamOutcomeCount; ++b) {
                EXPECT_EQ(MarbleTable[code][a] & MarbleTable[code][b], 0) << code << " " << a << " " << b;
            }
        }
        EXPECT_EQ(all, WhiteLight) << code;
    }
}
