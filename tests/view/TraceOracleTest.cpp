// The tracer against the independent reference tracing, fill for fill, on random boards of every
// shape: both must agree before the view's pixels can be checked against the reference.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/PrismelDoc.h"
#include "tests/support/RecordingDC.h"
#include "tests/support/ReferenceTrace.h"
#include "view/BeamTracer.h"

namespace {

std::vector<ReferenceFill> AsReferenceFills(const std::vector<Fill>& fills) {
    std::vector<ReferenceFill> same;
    for (const Fill& fill : fills) {
        same.push_back({fill.rect, fill.colour});
    }
    return same;
}

void Scatter(CPrismelDoc& doc, std::mt19937& random, int percent) {
    for (int c = 0; c < doc.m_nColumns; ++c) {
        for (int r = 0; r < doc.m_nRows; ++r) {
            const bool marble = int(random() % 100) < percent;
            doc.m_HiddenBoard[c][r] = marble ? CellCode(random() % 8) : CellCode{EmptyCell};
            doc.m_GuessBoard[c][r] = marble ? CellCode(random() % 8) : CellCode(8 + random() % 2);
        }
    }
}

}  // namespace

TEST(TraceOracle, TracerPaintsWhatTheReferenceTracingPaints) {
    std::mt19937 random(20260412);
    for (int round = 0; round < 60; ++round) {
        CPrismelDoc doc;
        doc.SetBoardSize(4 + int(random() % 29), 4 + int(random() % 29));
        Scatter(doc, random, int(random() % 60));
        const int C = doc.m_nColumns;
        const int R = doc.m_nRows;
        for (int port = 0; port < 2 * (C + R); ++port) {
            int column = port < R ? -1 : port < 2 * R ? C : (port - 2 * R) % C;
            int row = port < 2 * R ? port % R : port < 2 * R + C ? -1 : R;
            for (const BeamMode mode : {Preview, Real}) {
                CRecordingDC dc;
                TraceFromPort(doc, dc, column, row, WhiteLight, mode);
                ASSERT_EQ(AsReferenceFills(dc.Fills()),
                          ReferenceShot(doc.m_HiddenBoard, doc.m_GuessBoard, C, R, column, row, mode == Real))
                    << C << " x " << R << " port (" << column << ", " << row << ") mode " << int(mode);
                ASSERT_TRUE(dc.Pictures().empty()) << "light is only ever filled";
            }
        }
    }
}
