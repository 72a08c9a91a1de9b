// The frame's status bar: one label per pane inside a QStatusBar.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/Platform.h"

class QLabel;
class QMainWindow;
class QStatusBar;

class CQtStatusPanes {
public:
    // Makes window's status bar with these panes, each empty, in place of any it had.
    void Create(QMainWindow& window, std::span<const CPaneLayout> panes);
    // Sets the pane's text and redraws it before returning; an index out of range is ignored.
    void SetText(int index, const std::string& text);

    int Count() const { return static_cast<int>(m_panes.size()); }
    QLabel* Pane(int index) const;
    QStatusBar* Bar() const { return m_pBar; }

private:
    QStatusBar* m_pBar = nullptr;  // owned by the window
    std::vector<QLabel*> m_panes;  // owned by the bar
    std::vector<bool> m_sizedByText;
};
