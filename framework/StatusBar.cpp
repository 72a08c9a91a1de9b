// The status bar's panes and their texts.
#include "framework/StatusBar.h"

#include "framework/Resources.h"

bool CStatusBar::Create(CFramePeer* frame) {
    if (!frame || m_pFrame) {
        return false;
    }
    m_pFrame = frame;
    return true;
}

bool CStatusBar::SetIndicators(std::span<const UINT> ids) {
    if (!m_pFrame) {
        return false;
    }
    std::vector<Pane> panes;
    for (const UINT id : ids) {
        Pane pane;
        if (id != ID_SEPARATOR) {
            pane.text = AfxLoadString(id);
            if (pane.text.empty()) {
                return false;
            }
        }
        panes.push_back(std::move(pane));
    }
    m_panes = std::move(panes);
    ShowPanes();
    return true;
}

void CStatusBar::SetPaneInfo(int index, UINT, UINT style, int width) {
    if (index < 0 || index >= GetCount()) {
        return;
    }
    m_panes[static_cast<std::size_t>(index)].layout = {style, width};
    ShowPanes();
}

void CStatusBar::SetPaneText(int index, const std::string& text) {
    if (index < 0 || index >= GetCount()) {
        return;
    }
    std::string& shown = m_panes[static_cast<std::size_t>(index)].text;
    if (shown == text) {
        return;  // a board repaint sets the same score again and again
    }
    shown = text;
    m_pFrame->SetPaneText(index, text);
}

std::string CStatusBar::GetPaneText(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)].text : std::string();
}

void CStatusBar::ShowPanes() {
    std::vector<CPaneLayout> layouts;
    for (const Pane& pane : m_panes) {
        layouts.push_back(pane.layout);
    }
    m_pFrame->SetStatusPanes(layouts);
    for (int index = 0; index < GetCount(); ++index) {
        m_pFrame->SetPaneText(index, m_panes[static_cast<std::size_t>(index)].text);
    }
}
