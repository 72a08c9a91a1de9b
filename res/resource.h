// Resource and command numbers of the program: menus, accelerators, strings, icon, bitmaps,
// dialogs and their controls. Plain constants, so the Qt-free core can use them too.
#pragma once

#include "framework/FrameworkIds.h"

// The main frame's menu, accelerator table, icon and document string.
inline constexpr UINT IDR_MAINFRAME = 128;

// Dialog templates.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_MARBLE_SETUP = 153;
inline constexpr UINT IDD_ROW_COLUMN = 154;

// Board bitmaps.
inline constexpr UINT IDB_BLACK_MARBLE = 131;
inline constexpr UINT IDB_YELLOW_MARBLE = 132;
inline constexpr UINT IDB_FIRED_MARK = 133;
inline constexpr UINT IDB_CYAN_MARBLE = 134;
inline constexpr UINT IDB_PORT_RIGHT = 135;  // chevron pointing left, for the right ports
inline constexpr UINT IDB_RING_TILE = 136;
inline constexpr UINT IDB_PLAIN_TILE = 137;
inline constexpr UINT IDB_GREEN_MARBLE = 138;
inline constexpr UINT IDB_MAGENTA_MARBLE = 139;
inline constexpr UINT IDB_PORT_TOP = 140;             // chevron pointing down
inline constexpr UINT IDB_CORNER_TOP_RIGHT = 141;     // notch at its lower left
inline constexpr UINT IDB_CORNER_TOP_LEFT = 142;      // notch at its lower right
inline constexpr UINT IDB_RED_MARBLE = 143;
inline constexpr UINT IDB_PORT_BOTTOM = 144;          // chevron pointing up
inline constexpr UINT IDB_CORNER_BOTTOM_RIGHT = 145;  // notch at its upper left
inline constexpr UINT IDB_CORNER_BOTTOM_LEFT = 146;   // notch at its upper right
inline constexpr UINT IDB_PORT_LEFT = 147;            // chevron pointing right
inline constexpr UINT IDB_BLUE_MARBLE = 148;
inline constexpr UINT IDB_WHITE_MARBLE = 152;

// The program's commands.
inline constexpr UINT ID_OPTIONS_BOARDSIZE = 32771;
inline constexpr UINT ID_OPTIONS_MARBLES = 32772;
inline constexpr UINT ID_OPTIONS_SHOWACTUAL = 32774;
inline constexpr UINT ID_GAME_DONE = 32775;

// Controls of the dialogs.
inline constexpr int IDC_STATIC = -1;
inline constexpr int IDC_COLUMNS_SPIN = 1018;
inline constexpr int IDC_ROWS_SPIN = 1019;
inline constexpr int IDC_COLUMNS_TEXT = 1020;
inline constexpr int IDC_ROWS_TEXT = 1021;

inline constexpr int IDC_RED_COUNT = 1001;
inline constexpr int IDC_BLUE_COUNT = 1002;
inline constexpr int IDC_BLACK_COUNT = 1003;
inline constexpr int IDC_CYAN_COUNT = 1005;
inline constexpr int IDC_MAGENTA_COUNT = 1006;
inline constexpr int IDC_GREEN_COUNT = 1007;
inline constexpr int IDC_YELLOW_COUNT = 1014;
inline constexpr int IDC_WHITE_COUNT = 1015;

inline constexpr int IDC_RED_SPIN = 1030;
inline constexpr int IDC_BLUE_SPIN = 1031;
inline constexpr int IDC_GREEN_SPIN = 1032;
inline constexpr int IDC_YELLOW_SPIN = 1033;
inline constexpr int IDC_MAGENTA_SPIN = 1035;
inline constexpr int IDC_CYAN_SPIN = 1036;
inline constexpr int IDC_BLACK_SPIN = 1037;
inline constexpr int IDC_WHITE_SPIN = 1039;
