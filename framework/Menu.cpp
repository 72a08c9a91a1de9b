// The menu bar's check marks.
#include "framework/Menu.h"

#include "framework/Platform.h"

void CMenu::CheckMenuItem(UINT command, UINT check) {
    if (m_pFrame) {
        m_pFrame->CheckMenuItem(command, (check & MF_CHECKED) != 0);
    }
}
