// The frame's window over QMainWindow: its menu bar, accelerator keys, status panes and the one
// view as its client area, sized to the view as far as the screen allows.
#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <optional>

#include "framework/Platform.h"
#include "platform/qt/QtMenuBar.h"
#include "platform/qt/QtStatusPanes.h"

class QFrame;
class CQtFrame;
class CQtViewWidget;

class CQtFrameWindow final : public QMainWindow {
    Q_OBJECT
public:
    CQtFrameWindow(CQtFrame& frame, UINT style);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CQtFrame& m_frame;
    bool m_bFixedSize;
};

class CQtFrame final : public CFramePeer {
public:
    CQtFrame(CFrameEvents& events, UINT style);
    ~CQtFrame() override;
    CQtFrame(const CQtFrame&) = delete;
    CQtFrame& operator=(const CQtFrame&) = delete;

    void SetTitle(const std::string& title) override;
    void SetIcon(UINT id) override;
    void SetMenu(const MenuResource& menu) override;
    void CheckMenuItem(UINT command, bool checked) override;
    void SetAccelerators(const AcceleratorTableResource& table) override;
    void SetStatusPanes(std::span<const CPaneLayout> panes) override;
    void SetPaneText(int index, const std::string& text) override;
    std::unique_ptr<CViewPeer> CreateView(CViewEvents& events) override;
    void FitClientArea(CSize size) override;
    void RecalcLayout() override;
    void Show() override;

    CQtFrameWindow* Window() const { return m_pWindow; }
    const CQtStatusPanes& StatusPanes() const { return m_statusPanes; }
    const CQtMenuBar& MenuBar() const { return m_menuBar; }

private:
    friend class CQtFrameWindow;
    // The events, or null while the window goes.
    CFrameEvents* Events() const { return m_pEvents; }
    void NoteHighlight();
    // The window moved, was resized or went to another screen: fits again if the room changed.
    void PostRefit(bool screenChanged);
    void Fit();
    void SetViewSize(QSize size);
    QSize LaidOutViewSize() const;

    CFrameEvents* m_pEvents;
    UINT m_nStyle;
    QPointer<CQtFrameWindow> m_pWindow;
    CQtMenuBar m_menuBar;
    CQtStatusPanes m_statusPanes;
    QFrame* m_pClientEdge = nullptr;  // the sunken edge around the view, owned by the window
    QPointer<CQtViewWidget> m_pView;
    std::optional<QSize> m_wanted;  // the client area FitClientArea asked for
    QMargins m_fittedMargins;       // the window frame that the last fit allowed for
    bool m_bRefitPosted = false;
    bool m_bScreenChanged = false;
    UINT m_nHighlighted = 0;
};
