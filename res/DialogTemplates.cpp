// The dialog templates, as data. Positions and sizes are dialog units; controls are listed in
// template order, which is also their Tab order and their stacking order (later ones on top).
#include "DialogTemplates.h"

#include "res/resource.h"

namespace {

using namespace DialogStyle;
using enum ControlKind;

constexpr UINT ModalDialog = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

constexpr DialogControl AboutBoxControls[] = {
    {Icon, IDC_STATIC, "", 10, 10, 21, 20, 0, IDR_MAINFRAME},
    {LeftText, IDC_STATIC, "Prismel Version 1.0", 40, 10, 75, 8, SS_NOPREFIX | WS_GROUP},
    {LeftText, IDC_STATIC, "the Prismel authors", 39, 29, 69, 8, WS_GROUP},
    {DefPushButton, IDOK, "OK", 131, 6, 32, 14, WS_GROUP | WS_TABSTOP},
    {LeftText, IDC_STATIC, "Written and drawn by", 39, 19, 81, 8, WS_GROUP},
};

// The columns stand left to right in kind order, but the template order differs: the white
// column's picture and count come after Cancel, and black's spinner comes before white's.
constexpr DialogControl MarbleSetupControls[] = {
    {DefPushButton, IDOK, "OK", 43, 83, 50, 14, WS_TABSTOP},
    {Bitmap, IDC_STATIC, "", 15, 15, 20, 20, 0, IDB_RED_MARBLE},
    {Bitmap, IDC_STATIC, "", 37, 15, 20, 18, 0, IDB_BLUE_MARBLE},
    {Bitmap, IDC_STATIC, "", 59, 15, 20, 18, 0, IDB_GREEN_MARBLE},
    {Bitmap, IDC_STATIC, "", 81, 15, 20, 18, 0, IDB_YELLOW_MARBLE},
    {Bitmap, IDC_STATIC, "", 103, 15, 20, 18, 0, IDB_MAGENTA_MARBLE},
    {Bitmap, IDC_STATIC, "", 125, 15, 20, 18, 0, IDB_CYAN_MARBLE},
    {Bitmap, IDC_STATIC, "", 169, 15, 20, 18, 0, IDB_BLACK_MARBLE},
    {CentredText, IDC_RED_COUNT, "0", 16, 36, 18, 8, WS_GROUP},
    {CentredText, IDC_BLUE_COUNT, "0", 38, 36, 18, 8, WS_GROUP},
    {CentredText, IDC_GREEN_COUNT, "0", 60, 36, 18, 8, WS_GROUP},
    {CentredText, IDC_YELLOW_COUNT, "0", 82, 36, 18, 8, WS_GROUP},
    {CentredText, IDC_MAGENTA_COUNT, "0", 104, 36, 18, 8, WS_GROUP},
    {CentredText, IDC_CYAN_COUNT, "0", 126, 36, 18, 8, WS_GROUP},
    {CentredText, IDC_BLACK_COUNT, "0", 170, 36, 17, 8, WS_GROUP},
    {PushButton, IDCANCEL, "Cancel", 113, 83, 50, 14, WS_TABSTOP},
    {Bitmap, IDC_STATIC, "", 147, 15, 20, 18, 0, IDB_WHITE_MARBLE},
    {CentredText, IDC_WHITE_COUNT, "0", 148, 36, 18, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "Number of marbles", 7, 7, 190, 69, 0},
    {ScrollBar, IDC_RED_SPIN, "", 20, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_BLUE_SPIN, "", 42, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_GREEN_SPIN, "", 64, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_YELLOW_SPIN, "", 86, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_MAGENTA_SPIN, "", 108, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_CYAN_SPIN, "", 130, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_BLACK_SPIN, "", 174, 47, 10, 21, SBS_VERT},
    {ScrollBar, IDC_WHITE_SPIN, "", 152, 47, 10, 21, SBS_VERT},
};

constexpr DialogControl RowColumnControls[] = {
    {DefPushButton, IDOK, "OK", 117, 22, 50, 14, WS_TABSTOP},
    {PushButton, IDCANCEL, "Cancel", 117, 55, 50, 14, WS_TABSTOP},
    {ScrollBar, IDC_COLUMNS_SPIN, "", 24, 54, 10, 21, SBS_VERT},
    {LeftText, IDC_STATIC, "Columns", 16, 23, 28, 8, WS_GROUP},
    {LeftText, IDC_STATIC, "Rows", 63, 23, 19, 8, WS_GROUP},
    {GroupBox, IDC_STATIC, "Enter number", 7, 7, 101, 78, 0},
    {ScrollBar, IDC_ROWS_SPIN, "", 67, 54, 10, 21, SBS_VERT},
    {CentredText, IDC_COLUMNS_TEXT, "0", 21, 38, 15, 8, WS_GROUP},
    {CentredText, IDC_ROWS_TEXT, "0", 64, 38, 15, 8, WS_GROUP},
};

constexpr DialogTemplate Templates[] = {
    {IDD_ABOUTBOX, "About Prismel", 170, 49, "MS Sans Serif", 8, ModalDialog, AboutBoxControls},
    {IDD_MARBLE_SETUP, "Marble Setup Dialog", 207, 105, "MS Sans Serif", 8, ModalDialog,
     MarbleSetupControls},
    {IDD_ROW_COLUMN, "Row Column Dialog", 174, 92, "MS Sans Serif", 8, ModalDialog,
     RowColumnControls},
};

constexpr DialogTemplate NoTemplate{0, "", 0, 0, "MS Sans Serif", 8, ModalDialog, {}};

}  // namespace

std::span<const DialogTemplate> DialogTemplates() { return Templates; }

const DialogTemplate& LoadDialogTemplate(UINT id) {
    for (const DialogTemplate& dialogTemplate : Templates) {
        if (dialogTemplate.id == id) {
            return dialogTemplate;
        }
    }
    return NoTemplate;
}
