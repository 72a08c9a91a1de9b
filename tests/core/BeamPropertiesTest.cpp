// What every trace must satisfy, checked on many random boards from a fixed seed: it ends within
// the step bound, each colour follows its own path and leaves by at most one port, and every fill
// lies inside the drawing.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <vector>

#include "model/PrismelDoc.h"
#include "tests/support/RecordingDC.h"
#include "view/BeamTracer.h"
#include "view/BoardGeometry.h"

namespace {

constexpr ColourMask White = 63;

// Records like its base, checks that each fill lies in the drawing, and stops a runaway trace: a
// trace of n colours makes at most n (4 C R + 1) steps that carry light, each filling one lane
// per colour.
class CCheckingDC : public CRecordingDC {
public:
    CCheckingDC(int columns, int rows, int colours)
        : m_nWidth(BoardPixels(columns)), m_nHeight(BoardPixels(rows)),
          m_nMaxFills(colours * (4 * columns * rows + 1)) {}

    void FillSolidRect(const CRect& rect, int colour) override {
        EXPECT_TRUE(0 <= rect.left && rect.left < rect.right && rect.right <= m_nWidth &&
                    0 <= rect.top && rect.top < rect.bottom && rect.bottom <= m_nHeight)
            << Fill{rect, colour} << " outside the drawing of " << m_nWidth << " x " << m_nHeight;
        EXPECT_TRUE(colour >= 0 && colour < ColourCount) << colour;
        CRecordingDC::FillSolidRect(rect, colour);
        if (static_cast<int>(Drawings().size()) > m_nMaxFills) {
            throw std::runtime_error("trace ran past its step bound");
        }
    }

    void DrawPicture(int picture, CPoint at) override {
        ADD_FAILURE() << "the trace drew " << Picture{picture, at};
        CRecordingDC::DrawPicture(picture, at);
    }

    std::array<int, ColourCount> FillsPerColour() const {
        std::array<int, ColourCount> counts{};
        for (const Fill& fill : Fills()) {
            ++counts.at(fill.colour);
        }
        return counts;
    }

    std::vector<Fill> FillsOfColour(int colour) const {
        std::vector<Fill> fills;
        for (const Fill& fill : Fills()) {
            if (fill.colour == colour) {
                fills.push_back(fill);
            }
        }
        return fills;
    }

private:
    int m_nWidth, m_nHeight, m_nMaxFills;
};

struct Port {
    int column, row;
};

std::vector<Port> AllPorts(int columns, int rows) {
    std::vector<Port> ports;
    for (int c = 0; c < columns; ++c) {
        ports.push_back({c, -1});
        ports.push_back({c, rows});
    }
    for (int r = 0; r < rows; ++r) {
        ports.push_back({-1, r});
        ports.push_back({columns, r});
    }
    return ports;
}

// A random board of random size and density; the guesses are the same marbles, with the empty
// cells left alone or marked empty at random.
void DealRandomBoard(CPrismelDoc& doc, std::mt19937& random) {
    std::uniform_int_distribution<int> side(MinBoardSize, MaxBoardSize);
    const int columns = side(random);
    const int rows = side(random);
    doc.SetBoardSize(columns, rows);
    constexpr std::array<double, 5> densities{0.03, 0.1, 0.3, 0.6, 1.0};
    const double density = densities.at(random() % densities.size());
    std::bernoulli_distribution marble(density), markedEmpty(0.5);
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const auto code = static_cast<CellCode>(marble(random) ? random() % MarbleKindCount : unsigned{EmptyCell});
            doc.m_HiddenBoard[c][r] = code;
            doc.m_GuessBoard[c][r] = code == EmptyCell && markedEmpty(random) ? CellCode{MarkedEmpty} : code;
        }
    }
}

class BeamProperties : public testing::Test {
protected:
    static constexpr int BoardCount = 120;

    template <class Check>
    void ForEveryPortOfManyBoards(Check check) {
        std::mt19937 random(0x5EED);  // fixed: a failure can be replayed
        for (int board = 0; board < BoardCount; ++board) {
            CPrismelDoc doc;
            DealRandomBoard(doc, random);
            for (const Port& port : AllPorts(doc.m_nColumns, doc.m_nRows)) {
                try {
                    check(doc, port);
                } catch (const std::runtime_error& error) {
                    ADD_FAILURE() << error.what();
                }
                if (HasFailure()) {
                    FAIL() << "board " << board << " (" << doc.m_nColumns << " x " << doc.m_nRows
                           << "), port (" << port.column << ", " << port.row << ")";
                }
            }
        }
    }
};

// In preview every step fills one lane per colour it carries, so the fills count the steps.
TEST_F(BeamProperties, EveryTraceEndsWithinTheStepBound) {
    ForEveryPortOfManyBoards([](const CPrismelDoc& doc, Port port) {
        const int bound = 4 * doc.m_nColumns * doc.m_nRows + 1;
        CCheckingDC preview(doc.m_nColumns, doc.m_nRows, ColourCount);
        TraceFromPort(doc, preview, port.column, port.row, White, Preview);
        for (int colour = 0; colour < ColourCount; ++colour) {
            EXPECT_LE(preview.FillsPerColour()[colour], bound) << "colour " << colour;
        }
        // Real light runs the same course through the same marbles, painting only the exits.
        CCheckingDC real(doc.m_nColumns, doc.m_nRows, ColourCount);
        TraceFromPort(doc, real, port.column, port.row, White, Real);
    });
}

TEST_F(BeamProperties, InRealModeEachColourLeavesByAtMostOnePortInTheMargin) {
    ForEveryPortOfManyBoards([](const CPrismelDoc& doc, Port port) {
        CCheckingDC dc(doc.m_nColumns, doc.m_nRows, ColourCount);
        TraceFromPort(doc, dc, port.column, port.row, White, Real);
        for (int colour = 0; colour < ColourCount; ++colour) {
            EXPECT_LE(dc.FillsPerColour()[colour], 1) << "colour " << colour;
        }
        const int boardRight = BOARD_MARGIN + CELL_SIZE * doc.m_nColumns;
        const int boardBottom = BOARD_MARGIN + CELL_SIZE * doc.m_nRows;
        for (const Fill& fill : dc.Fills()) {
            const CRect& r = fill.rect;
            EXPECT_TRUE(r.right <= BOARD_MARGIN || r.left >= boardRight || r.bottom <= BOARD_MARGIN ||
                        r.top >= boardBottom)
                << fill << " is not in the margin";
        }
    });
}

// White light is six independent beams: what each colour paints does not depend on the others.
TEST_F(BeamProperties, EachColourFollowsItsOwnPath) {
    ForEveryPortOfManyBoards([](const CPrismelDoc& doc, Port port) {
        for (BeamMode mode : {Preview, Real}) {
            CCheckingDC white(doc.m_nColumns, doc.m_nRows, ColourCount);
            TraceFromPort(doc, white, port.column, port.row, White, mode);
            for (int colour = 0; colour < ColourCount; ++colour) {
                CCheckingDC alone(doc.m_nColumns, doc.m_nRows, 1);
                TraceFromPort(doc, alone, port.column, port.row, static_cast<ColourMask>(1 << colour), mode);
                EXPECT_EQ(alone.Fills(), white.FillsOfColour(colour)) << "colour " << colour << ", mode "
                                                                      << int{mode};
            }
        }
    });
}

}  // namespace
