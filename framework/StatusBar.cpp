// The status bar: one label per pane inside a QStatusBar.
#include "StatusBar.h"

#include <QLabel>
#include <QStatusBar>

#include "FrameWnd.h"
#include "Resources.h"

bool CStatusBar::Create(CFrameWnd* parent, UINT style, UINT id) {
    if (!parent || m_pBar) {
        return false;
    }
    m_pBar = new QStatusBar(parent);
    // The frame's size belongs to its view; a size grip would offer to change it.
    m_pBar->setSizeGripEnabled(false);
    parent->setStatusBar(m_pBar);
    m_pBar->setVisible((style & WS_VISIBLE) != 0);
    if (id == AFX_IDW_STATUS_BAR) {
        parent->SetMessageBar(this);
    }
    return true;
}

bool CStatusBar::SetIndicators(std::span<const UINT> ids) {
    if (!m_pBar) {
        return false;
    }
    for (QLabel* pane : m_panes) {
        delete pane;
    }
    m_panes.clear();
    for (const UINT id : ids) {
        std::string text;
        if (id != ID_SEPARATOR) {
            text = AfxLoadString(id);
            if (text.empty()) {
                return false;
            }
        }
        auto* pane = new QLabel(QString::fromStdString(text), m_pBar);
        pane->setTextFormat(Qt::PlainText);
        m_pBar->addWidget(pane);
        m_panes.push_back(pane);
        SetPaneInfo(GetCount() - 1, id, SBPS_NORMAL, pane->sizeHint().width());
    }
    return true;
}

void CStatusBar::SetPaneInfo(int index, UINT, UINT style, int width) {
    QLabel* pane = GetPane(index);
    if (!pane) {
        return;
    }
    pane->setFrameStyle((style & SBPS_NOBORDERS) ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
    const bool stretch = (style & SBPS_STRETCH) != 0;
    if (stretch) {
        // A long prompt is cut off rather than widening the window.
        pane->setMinimumWidth(0);
        pane->setMaximumWidth(QWIDGETSIZE_MAX);
        pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else {
        pane->setFixedWidth(width);
    }
    // A stretch factor can only be given when a widget is added.
    m_pBar->removeWidget(pane);
    m_pBar->insertWidget(index, pane, stretch ? 1 : 0);
    pane->show();
}

bool CStatusBar::SetPaneText(int index, const std::string& text, bool update) {
    QLabel* pane = GetPane(index);
    if (!pane) {
        return false;
    }
    const QString newText = QString::fromStdString(text);
    if (pane->text() == newText) {
        return true;  // the pane already shows it; a board repaint sets the same score again and again
    }
    pane->setText(newText);
    if (update) {
        pane->repaint();
    }
    return true;
}

std::string CStatusBar::GetPaneText(int index) const {
    const QLabel* pane = GetPane(index);
    return pane ? pane->text().toStdString() : std::string();
}

QLabel* CStatusBar::GetPane(int index) const {
    return index >= 0 && index < GetCount() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}
