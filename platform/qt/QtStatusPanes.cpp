// Making the status panes and setting their text.
#include "platform/qt/QtStatusPanes.h"

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QStatusBar>

void CQtStatusPanes::Create(QMainWindow& window, std::span<const CPaneLayout> panes) {
    m_panes.clear();
    m_sizedByText.clear();
    m_pBar = new QStatusBar(&window);
    // The frame's size belongs to its view; a size grip would offer to change it.
    m_pBar->setSizeGripEnabled(false);
    window.setStatusBar(m_pBar);  // deletes any bar it had, with its panes
    for (const CPaneLayout& asked : panes) {
        auto* pane = new QLabel(m_pBar);
        pane->setTextFormat(Qt::PlainText);  // a prompt or a number, never markup
        pane->setFrameStyle((asked.style & SBPS_NOBORDERS) ? QFrame::NoFrame : (QFrame::Panel | QFrame::Sunken));
        const bool stretch = (asked.style & SBPS_STRETCH) != 0;
        if (stretch) {
            // A long prompt is cut off rather than widening the window.
            pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else if (asked.width > 0) {
            pane->setFixedWidth(asked.width);
        }
        m_pBar->addWidget(pane, stretch ? 1 : 0);
        m_panes.push_back(pane);
        m_sizedByText.push_back(!stretch && asked.width <= 0);
    }
    m_pBar->show();
}

void CQtStatusPanes::SetText(int index, const std::string& text) {
    QLabel* pane = Pane(index);
    if (!pane) {
        return;
    }
    pane->setText(QString::fromStdString(text));
    if (m_sizedByText[static_cast<std::size_t>(index)] && m_pBar->layout()) {
        // A pane as wide as its text moves the panes after it: lay the bar out, then redraw it.
        m_pBar->layout()->activate();
        m_pBar->repaint();
    } else {
        pane->repaint();
    }
}

QLabel* CQtStatusPanes::Pane(int index) const {
    return index >= 0 && index < Count() ? m_panes[static_cast<std::size_t>(index)] : nullptr;
}
