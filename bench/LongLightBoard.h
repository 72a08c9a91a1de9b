// A 32 x 32 board on which white light fired from the left port of row 0 runs long: a preview
// through it makes 5,431 fills. Made by `find_long_light 1 1200000` (a hill climb, seed 1);
// letters as in tests/view/AsciiBoard.h.
#pragma once

#include <string_view>
#include <vector>

inline const std::vector<std::string_view> LongLightBoard{
    "...y.y..rm.ybr.rrbby.b..ybbrgrg.",
    "bmb.bm.ybygg.rygg.bccyy..yyyyrmm",
    "mm.m.bby..b..g..bgb..ggggbgb.b.m",
    "mgy...yg.cygrg.y.grycgmygbb.bm.b",
    "bygb.m.bg.myy.br.ryy....mmmybmg.",
    "byybb.g.g...ygygbmbyggy..gyby..b",
    "rg..byyyg..y.by.bg.gm.y.mbb..m..",
    ".rbbrmr..crc.r.by.m..ggmm.yggb.m",
    ".y...myg.m.mygyy...m..bbg.bymmbb",
    "byy.bg.bygg.ggrym.mbyby.g..b.b.m",
    ".gb.rbygmgb.bybymymyyg..gm.ggb.m",
    "bygg..gb..y..gybm.by....m.by...m",
    "ggygb..g.gyb.b.g...mbybyy.mybmgm",
    "g.yyrrgybgyb.y.bymm.g.y..g.gyy.b",
    "..brr.yy....b.m..yg.gb.b.y.mgygb",
    "..ygr..b.mbybyb..m..g..m.m.y.yb.",
    "gy...b.yg..bymb.bb.yg.ygy..m..by",
    "bybr.yyg..bg..g.y.b...g...mmybcy",
    "brbygy...r..ygbyybbbmm..mgbmb.gy",
    "b.b.yb.b.gy..b....y.y..byyybbggy",
    "bg.ryggr.yyyb.by..b.g...g...gbyy",
    "br.ryg.m......mmg..y.mmygmb.mb.b",
    ".gy.rgbm.bg.bgbmg.mgm..bgy.mmbgm",
    "..yg.y...gmy.mm...gby.....m.yy.b",
    "yg.rrygyrrgrbyg..gbgymggyg.gm.gm",
    ".bbb.r..ry.g.y...yby..byb.m...yb",
    ".rbggrb.ryg.y.y..gyymbyb.g..gygg",
    "bgy.ggyg...by.g.bbb....yb.mm..gm",
    "y.b.rr.b.yb..gy.ggm....m.g.bgbcm",
    ".r.b.rb.ybb....bmybby..y.ybbm.yg",
    "gr.....b.y.ybyb.bmm...bmby..ygyg",
    "ggb..bcby.y.mgyy...ygyymm.gggg.m",
};
