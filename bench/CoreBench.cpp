// Benchmarks of the game core: long traces on the largest board in both modes, by the tracer and,
// side by side in the same run, by the previous fused tracer (bench/BaselineTracer.cpp); and one
// placement of marbles on that board. Run: build/default/bench/prismel_core_bench; see
// bench/RESULTS.md for how the figures there were taken.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "bench/BaselineTracer.h"
#include "framework/Dc.h"
#include "model/PrismelDoc.h"
#include "view/BeamTracer.h"

namespace {

// What the view's surface would be asked to do, without the pixels: only the trace is measured.
class CNullDC : public CDC {
public:
    void FillSolidRect(const CRect&, int) override {}
    void DrawPicture(int, CPoint) override {}
    CRect TakeChangedRect() override { return {}; }
};

// In Preview every step fills one lane per colour it carries, so the fills of a preview over the
// same marbles count the trace's colour-steps: the steps of each colour, added up over the six.
class CCountingDC : public CNullDC {
public:
    void FillSolidRect(const CRect&, int) override { ++m_nFills; }
    int m_nFills = 0;
};

// TraceFromPort of the tracer or of the baseline.
using FireFunction = void (*)(const CPrismelDoc&, CDC&, int, int, ColourMask, BeamMode);

// The longest trace we found, for white light fired from the left port of row 0: 8,463
// colour-steps in 8,433 steps, against 4,097 per colour at most (4 C R + 1) and 2,058 for the
// serpentine below. It was found by simulated annealing over single-cell changes, scoring each
// board by that trace's colour-steps. Walls of white marbles fold the light back on itself, and
// the colours soon part and run on alone: yellow for 3,573 steps, red 2,004, magenta 1,648 and
// blue 1,235.
constexpr std::array<std::string_view, MaxBoardSize> AnnealedBoard{{
    "ggggggggggggyrmmmmrywwwwywgwwwcw",
    ".wwwmrrccrwrmccw.mrwrggbwm.gcbww",
    "wgrcwbcgbb.w.ggmccgm...cb.cgm.mw",
    "wb.brbwwcccbyc..cyccwgbccmwmmmgw",
    "w..cb.b..gbgbccc..gmccm.bccbbcmw",
    "wrbcrrccrccrbbc..w.g.ccccmmcmggw",
    "wrrgc.rrwggbwgm.w.cg.gmcggc...wb",
    "wgrrg.w.crgw.cm.gccm.g.ccw..mgmw",
    "wg.grwcbggbb.ccgrcmc..wgb.bmcwmw",
    "wggbwcrg.bggrc.wbrb.g.gcbgbbbg.w",
    "wgbccg.gb..brwcg....gcb.bcmmcggw",
    "bwwrgrrcbc.wcrcr.cg.gcwgb.g.mcw.",
    "w.cggcrrbbwrgwbccb.g.bgbbmmccgmw",
    "wbcrc.wg...ccmb.bwgm.gmgmm.mg.gw",
    "wccbgcrcbrrrgcb.wggcmcmm..ccgmwg",
    "wgmw.gc.cb.wc.br..wggc.g.g.m.wmw",
    "w.mgccc...cmgmccmc.cmcw..mggmg.w",
    "wrgbrgb.ggrgrgwgmmmmwgmwmcmgwgmw",
    "w.ggrb.crrcgrbbccwgg....m.gc..cw",
    "wbgbwgcrrggwc.rrcc.wm.gmcgcc..mw",
    "wwgwr.gbwcc.rggb.rw.gg.cmggccccw",
    "wcgcrrw.bc..rgbr.wgg..cm.ccc.mgw",
    "wrgrcgbcrwbgrbgc.wmm..gmmmmwmgcw",
    "wrgb.c..bcwcgcrwcmwmgmccggmmg.gw",
    "wb.cc..r.rr.rg.wgmcgcgm.cmmgmgmw",
    "wgmcwg.brbbrwg.gmg.mccmmcgmmmgwy",
    "w.crbrgcbwrrgcw..cm.gg.cgggmgmmw",
    "wrw.cb.rb.gggwmmccm.cm.gg.c.mm.w",
    "wgbgg..ccrbwg.bgbm.mcmccm.mwggmw",
    "bwg.cggrcc.rbgcwmg.wmc.gcmmm.mgw",
    "wc.rwcrbgb..wmgg.ggm.mwmwgmwmmwb",
    "rbwwrwwwwwwwwwwwwwwwwwww.wwgwwww",
}};

void DrawAnnealedBoard(CPrismelDoc& doc) {
    constexpr std::string_view cells = "rbgymcwk-.";  // index = cell code
    for (int r = 0; r < MaxBoardSize; ++r) {
        for (int c = 0; c < MaxBoardSize; ++c) {
            doc.m_HiddenBoard[c][r] = static_cast<CellCode>(cells.find(AnnealedBoard[r][c]));
        }
    }
}

// A board built by hand for the same port. Red light snakes along every row: yellow marbles, which
// turn red to its right, fill column 31, and magenta marbles, which turn it to its left, fill column
// 0 from row 1 to row 30, so red runs right along row 0, left along row 1, right along row 2 and so
// on, 1,025 steps in all. Cyan passes yellow and magenta but is turned right by blue and left by
// green: blue marbles along row 0 and green ones along row 31 (columns 1 to 30) make it snake up
// and down the columns, 963 steps. Red passes blue and green, so the two paths share the board.
void DrawSerpentineBoard(CPrismelDoc& doc) {
    for (int r = 0; r < MaxBoardSize; ++r) {
        doc.m_HiddenBoard[MaxBoardSize - 1][r] = YellowMarble;
    }
    for (int i = 1; i < MaxBoardSize - 1; ++i) {
        doc.m_HiddenBoard[0][i] = MagentaMarble;
        doc.m_HiddenBoard[i][0] = BlueMarble;
        doc.m_HiddenBoard[i][MaxBoardSize - 1] = GreenMarble;
    }
}

// Both boards hold the same marbles, so that Preview and Real follow the same course.
void CopyHiddenToGuesses(CPrismelDoc& doc) {
    for (int c = 0; c < MaxBoardSize; ++c) {
        for (int r = 0; r < MaxBoardSize; ++r) {
            doc.m_GuessBoard[c][r] = doc.m_HiddenBoard[c][r];
        }
    }
}

// White light fired from the left port of row 0, in the mode of the benchmark's argument. The
// colour-steps are counted through the same tracer, so both tracers show that they took the path.
void LongTrace(benchmark::State& state, void (*draw)(CPrismelDoc&), FireFunction fire) {
    CPrismelDoc doc;
    doc.SetBoardSize(MaxBoardSize, MaxBoardSize);
    draw(doc);
    CopyHiddenToGuesses(doc);
    const auto mode = static_cast<BeamMode>(state.range(0));
    CNullDC dc;
    for (auto _ : state) {
        fire(doc, dc, -1, 0, WhiteLight, mode);
    }
    CCountingDC counter;
    fire(doc, counter, -1, 0, WhiteLight, Preview);
    state.counters["colour_steps"] = counter.m_nFills;
}
// "split" is the tracer the program uses, the walk handing each step to the lane painter;
// "fused" is the previous tracer.
BENCHMARK_CAPTURE(LongTrace, annealed_split, DrawAnnealedBoard, &TraceFromPort)
    ->ArgName("real")->Arg(Preview)->Arg(Real)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LongTrace, annealed_fused, DrawAnnealedBoard, &baseline::TraceFromPort)
    ->ArgName("real")->Arg(Preview)->Arg(Real)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LongTrace, serpentine_split, DrawSerpentineBoard, &TraceFromPort)
    ->ArgName("real")->Arg(Preview)->Arg(Real)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LongTrace, serpentine_fused, DrawSerpentineBoard, &baseline::TraceFromPort)
    ->ArgName("real")->Arg(Preview)->Arg(Real)->Unit(benchmark::kMicrosecond);

void PlaceMarblesOn32x32(benchmark::State& state) {
    CPrismelDoc doc;
    doc.SetBoardSize(MaxBoardSize, MaxBoardSize);
    doc.SetMarbleCounts(std::array<int, MarbleKindCount>{9, 9, 9, 9, 9, 9, 9, 9});
    for (auto _ : state) {
        doc.PlaceMarbles();
        benchmark::DoNotOptimize(doc.m_HiddenBoard);
    }
}
BENCHMARK(PlaceMarblesOn32x32)->Unit(benchmark::kMicrosecond);

}  // namespace
