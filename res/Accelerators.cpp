// Accelerator table 128, in its resource order. Only New, Open and Save have handlers; the
// editing and pane keys reach no one and do nothing.
#include <array>

#include "res/PrismelResources.h"
#include "res/resource.h"

namespace {

constexpr std::array<AcceleratorResource, 13> MainFrameKeys{{
    {"Ctrl+N", ID_FILE_NEW},
    {"Ctrl+O", ID_FILE_OPEN},
    {"Ctrl+S", ID_FILE_SAVE},
    {"Ctrl+Z", ID_EDIT_UNDO},
    {"Ctrl+X", ID_EDIT_CUT},
    {"Ctrl+C", ID_EDIT_COPY},
    {"Ctrl+V", ID_EDIT_PASTE},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Shift+Delete", ID_EDIT_CUT},
    {"Ctrl+Insert", ID_EDIT_COPY},
    {"Shift+Insert", ID_EDIT_PASTE},
    {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
}};

constexpr std::array<AcceleratorTableResource, 1> Tables{{
    {IDR_MAINFRAME, MainFrameKeys},
}};

}  // namespace

constinit const std::span<const AcceleratorTableResource> PrismelAccelerators{Tables};
