// A 32 x 32 board on which white light fired from the left port of row 0 runs long: a preview
// through it makes 5,431 fills. Made by find_long_light (a hill climb over random boards, seed 1);
// letters as in tests/view/AsciiBoard.h.
#pragma once

#include <string_view>
#include <vector>

inline const std::vector<std::string_view> LongLightBoard{
    "...y.y..rm.mbr.rrbby.b..ybbrgrgr",
    "bmb.bm.ybygg.rygg.bccyyg.yyyyrmm",
    "mm.m.bby..b..g..bgb..ggggbgb.b.m",
    "mgy...yg.cygrg..ygrycgmygbb.by.b",
    "bygb.m.bg.myy.bryryy....mmmybmg.",
    "byybb.g.g...ygygbmbyggy..gyby..b",
    "mgy.byyyg..y.byybg.gm.y.ybb..m..",
    "rgbbrmr..crc.r.by.m..ggmm.ygbb.m",
    "..r..myg.m.mygyy...m..bbg.bymmbb",
    "b.y.bg.bygg.ggrym.mbyby.g..b.b.m",
    "..b.rb.gmgb.bybymmyyyb..gm.ggb.m",
    "bygg..gb..y..gybm.by....m.by....",
    "ggygg..b.gyb.b.b...ybygyy.yybmgr",
    "g.yyrrgybgyb.y.gymm.g.m..g.gyy.b",
    "..brr.yy....b.m..yg.bb.b.y.ygygb",
    "r..gr..b.mbybyg..m..b..y.m.m.ybc",
    "gy...b.yg..bymb.bb.mg.ygm..m..by",
    "b.brr.yg..gg..g.y.g...g...mmybby",
    "brbyg..y.r..ygbyybbbmy..ybbyb.gy",
    "b.b..b.bygy..b....y.y..byyybbggy",
    "bg.r.ggr..yyb.by..b.g...g...gbyy",
    "br.r.g.m......mmg..y.myybmb.mb.b",
    ".g..rgbm.bg.bggyg.mgm..bgy.mmbgm",
    ".y.g.y...gmy.mm...gby.....m.yy.b",
    "ygyrrygyrrgrbyg..gbbymbgmg.gm.gm",
    ".bbbyr..r..g.y...ybm..byb.m...yb",
    "..bggrb.ryg.y.y..gymmbyb.g..gygg",
    "bg..ggyg...by.g.bbb....yb.mm..gm",
    "y.byrr.b.yb..gy.ggm....m.g.bbbgm",
    "yr.b.rbyybb....bmybby..y.ybbm.yg",
    "gry....b....b.b.bmm...bmby..ygyg",
    "ggby.b.by.ybcgyy...ygyymm.gggggm",
};
