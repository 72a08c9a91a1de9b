// Accelerator table 128, in its resource order. Only New, Open and Save have handlers; the
// editing and pane keys reach no one and do nothing.
#include <array>

#include "res/PrismelResources.h"
#include "res/resource.h"

namespace {

constexpr std::array<AcceleratorResource, 13> MainFrameKeys{{
    {FCONTROL, 'N', ID_FILE_NEW},
    {FCONTROL, 'O', ID_FILE_OPEN},
    {FCONTROL, 'S', ID_FILE_SAVE},
    {FCONTROL, 'Z', ID_EDIT_UNDO},
    {FCONTROL, 'X', ID_EDIT_CUT},
    {FCONTROL, 'C', ID_EDIT_COPY},
    {FCONTROL, 'V', ID_EDIT_PASTE},
    {FALT, VK_BACK, ID_EDIT_UNDO},
    {FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {0, VK_F6, ID_NEXT_PANE},
    {FSHIFT, VK_F6, ID_PREV_PANE},
}};

constexpr std::array<AcceleratorTableResource, 1> Tables{{
    {IDR_MAINFRAME, MainFrameKeys},
}};

}  // namespace

constinit const std::span<const AcceleratorTableResource> PrismelAccelerators{Tables};
