// A status bar of panes along the bottom of a frame. Pane 0 of the frame's status bar is its
// message line: "Ready" when idle, the prompt of the highlighted menu item otherwise.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/FrameworkIds.h"
#include "framework/Platform.h"

class CStatusBar {
public:
    // Creates the bar along the bottom of a frame's window. The frame shows its messages in it
    // once it is named the frame's message bar (CFrameWnd::SetMessageBar).
    bool Create(CFramePeer* frame);
    // One pane per id. An ID_SEPARATOR pane starts empty; any other shows the string of its id,
    // and the call fails when there is no such string.
    bool SetIndicators(std::span<const UINT> ids);
    // 0 <= index < GetCount(). width is in pixels and ignored for a stretching pane.
    void SetPaneInfo(int index, UINT id, UINT style, int width);
    // Sets a pane's text; a pane whose text changed is redrawn before the call returns.
    void SetPaneText(int index, const std::string& text);
    std::string GetPaneText(int index) const;
    int GetCount() const { return static_cast<int>(m_panes.size()); }

private:
    struct Pane {
        CPaneLayout layout;
        std::string text;
    };
    void ShowPanes();

    CFramePeer* m_pFrame = nullptr;
    std::vector<Pane> m_panes;
};
