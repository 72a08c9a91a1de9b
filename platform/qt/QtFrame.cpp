// The frame's window: creation from the style, menus, keys, panes, the view and its fitting.
#include "platform/qt/QtFrame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "framework/WindowStyles.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtOneSize.h"
#include "platform/qt/QtPictures.h"
#include "platform/qt/QtView.h"
#include "platform/qt/QtWindowPlacement.h"

namespace {

Qt::WindowFlags WindowFlagsOf(UINT style) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (style & WS_MINIMIZEBOX) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    if (style & WS_MAXIMIZEBOX) {
        flags |= Qt::WindowMaximizeButtonHint;
    }
    return flags;
}

bool Resizable(UINT style) { return (style & WS_THICKFRAME) != 0; }

}  // namespace

CQtFrameWindow::CQtFrameWindow(CQtFrame& frame, UINT style)
    : QMainWindow(nullptr, WindowFlagsOf(style)), m_frame(frame), m_bFixedSize(!Resizable(style)) {
    // Without a sizing border the window is exactly as large as its contents ask.
    layout()->setSizeConstraint(Resizable(style) ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
}

bool CQtFrameWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::StatusTip:
        // Every change of the highlighted menu item sends one; the status bar shows no tips of
        // its own, only what the frame's events put in its panes.
        m_frame.NoteHighlight();
        return true;
    case QEvent::ScreenChangeInternal: {
        const bool handled = QMainWindow::event(event);
        m_frame.PostRefit(true);
        return handled;
    }
    default:
        return QMainWindow::event(event);
    }
}

// The frame decides whether to close; it takes the window away itself.
void CQtFrameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (CFrameEvents* events = m_frame.Events()) {
        events->OnClose();  // may destroy this window: nothing of it is touched after
    }
}

// The window manager tells the size of its frame only once the window shows, and may tell it
// later still, moving the window into the frame.
void CQtFrameWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    m_frame.PostRefit(false);
}

void CQtFrameWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    m_frame.PostRefit(false);
}

void CQtFrameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    m_frame.PostRefit(false);
}

void CQtFrameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (!m_bFixedSize || !LeaveSizingStates(*this, *event)) {
        return;
    }
    if (event->spontaneous() && isVisible()) {
        // Made anew, in the normal state, before it draws again.
        hide();
        show();
    }
}

CQtFrame::CQtFrame(CFrameEvents& events, UINT style)
    : m_pEvents(&events), m_nStyle(style), m_pWindow(new CQtFrameWindow(*this, style)) {}

CQtFrame::~CQtFrame() {
    // Nothing reaches the events while the window and its menus go.
    m_pEvents = nullptr;
    delete m_pWindow.data();
}

void CQtFrame::SetTitle(const std::string& title) { m_pWindow->setWindowTitle(QString::fromStdString(title)); }

void CQtFrame::SetIcon(UINT id) {
    if (const QIcon icon = LoadWindowIcon(id); !icon.isNull()) {
        m_pWindow->setWindowIcon(icon);
    }
}

void CQtFrame::SetMenu(const MenuResource& menu) {
    m_menuBar.Load(menu, *m_pWindow->menuBar(),
                   {
                       [this](UINT command) {
                           if (m_pEvents) {
                               m_pEvents->OnCommand(command);
                           }
                       },
                       [this](UINT command) {
                           return m_pEvents ? m_pEvents->OnUpdateMenuItem(command) : CMenuItemState{};
                       },
                       [this] { NoteHighlight(); },
                   });
}

void CQtFrame::CheckMenuItem(UINT command, bool checked) { m_menuBar.CheckItem(command, checked); }

void CQtFrame::SetAccelerators(const AcceleratorTableResource& table) {
    for (QShortcut* old : m_pWindow->findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) {
        delete old;
    }
    // One shortcut object per key and none on the menu's actions: Qt gives up on a key that two
    // objects hold, and an action's shortcut would stop working while the action is disabled.
    for (const AcceleratorResource& entry : table.entries) {
        const QKeySequence key = KeySequenceOf(entry);
        if (key.isEmpty()) {
            continue;
        }
        auto* shortcut = new QShortcut(key, m_pWindow);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, m_pWindow, [this, command = entry.command] {
            if (m_pEvents) {
                m_pEvents->OnCommand(command);
            }
        });
    }
}

void CQtFrame::SetStatusPanes(std::span<const CPaneLayout> panes) { m_statusPanes.Create(*m_pWindow, panes); }

void CQtFrame::SetPaneText(int index, const std::string& text) { m_statusPanes.SetText(index, text); }

std::unique_ptr<CViewPeer> CQtFrame::CreateView(CViewEvents& events) {
    auto* edge = new QFrame;
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(edge);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new CQtViewWidget(events, edge);
    layout->addWidget(view);
    m_pWindow->setCentralWidget(edge);  // deletes any earlier edge, with its view
    m_pClientEdge = edge;
    m_pView = view;
    return std::make_unique<CQtView>(view);
}

void CQtFrame::RecalcLayout() {
    // Inner layout first: the frame's layout asks it for the client area's size.
    if (m_pClientEdge && m_pClientEdge->layout()) {
        m_pClientEdge->layout()->activate();
    }
    if (QStatusBar* bar = m_statusPanes.Bar(); bar && bar->layout()) {
        bar->layout()->activate();
    }
    m_pWindow->layout()->activate();
}

void CQtFrame::Show() { m_pWindow->show(); }

void CQtFrame::FitClientArea(CSize size) {
    m_wanted = QSize(std::max(size.cx, 0), std::max(size.cy, 0));
    Fit();
}

void CQtFrame::SetViewSize(QSize size) {
    m_pView->SetWantedSize(size);
    if (Resizable(m_nStyle)) {
        m_pView->setMinimumSize(0, 0);
        m_pView->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        m_pView->setFixedSize(size);
    }
    RecalcLayout();
}

// The view gets the size asked for, or as much of it as leaves the whole window, its frame,
// menu bar and status bar inside the screen's available area; then the window is moved, as
// little as need be, inside that area.
void CQtFrame::Fit() {
    if (!m_pView || !m_wanted) {
        return;
    }
    CQtFrameWindow& window = *m_pWindow;
    m_fittedMargins = WindowFrameMargins(window);
    // What the window needs around its view: the menu bar, the sunken edge, the status bar.
    // Measured as the window is laid out now, so that a window on the screen never takes a
    // size it is not going to keep.
    RecalcLayout();
    const QSize around = window.layout()->totalSizeHint() - LaidOutViewSize();
    const QRect area = AvailableArea(window);
    QSize fitted = *m_wanted;
    if (!area.isEmpty()) {
        const QSize room = area.size().shrunkBy(m_fittedMargins) - around;
        fitted = fitted.boundedTo(room.expandedTo(QSize(1, 1)));
    }
    SetViewSize(fitted);
    if (Resizable(m_nStyle)) {
        window.resize(fitted + around);
        RecalcLayout();
    }
    const QRect frame = window.frameGeometry();
    if (const QPoint at = KeptInside(frame, area); at != frame.topLeft()) {
        window.move(at);
    }
}

// The size the window's layout gives the view as it stands.
QSize CQtFrame::LaidOutViewSize() const {
    return m_pView->sizeHint().expandedTo(m_pView->minimumSize()).boundedTo(m_pView->maximumSize());
}

void CQtFrame::PostRefit(bool screenChanged) {
    m_bScreenChanged = m_bScreenChanged || screenChanged;
    if (m_bRefitPosted || !m_wanted || !m_pWindow || !m_pWindow->isVisible()) {
        return;
    }
    // At the next turn of the event loop, out of the event that told: fitting resizes and moves.
    // Only a new frame or a new screen changes the room; a window the player moved partly off
    // the screen stays where it is.
    m_bRefitPosted = true;
    QTimer::singleShot(0, m_pWindow, [this] {
        m_bRefitPosted = false;
        const bool newScreen = std::exchange(m_bScreenChanged, false);
        if (newScreen || WindowFrameMargins(*m_pWindow) != m_fittedMargins) {
            Fit();
        }
    });
}

void CQtFrame::NoteHighlight() {
    const UINT command = m_menuBar.HighlightedCommand();
    if (command == m_nHighlighted) {
        return;
    }
    m_nHighlighted = command;
    if (m_pEvents) {
        m_pEvents->OnMenuSelect(command);
    }
}
