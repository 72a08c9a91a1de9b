// A frame's menu bar, built by the platform from a menu resource. Choosing an item issues its
// command, and opening a menu asks the command's enabling for every item's state.
#pragma once

#include "framework/Types.h"

class CFramePeer;

inline constexpr UINT MF_BYCOMMAND = 0;
inline constexpr UINT MF_UNCHECKED = 0;
inline constexpr UINT MF_CHECKED = 1u << 3;

class CMenu {
public:
    void Attach(CFramePeer* frame) { m_pFrame = frame; }
    // Checks or unchecks the item of command (MF_BYCOMMAND | MF_CHECKED or MF_UNCHECKED).
    void CheckMenuItem(UINT command, UINT check);

private:
    CFramePeer* m_pFrame = nullptr;
};
