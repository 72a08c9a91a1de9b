// The frame window: creation from resources, layout, and command routing.
#include "FrameWnd.h"

#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusTipEvent>
#include <QVBoxLayout>

#include "DocTemplate.h"
#include "FrameworkIds.h"
#include "Resources.h"
#include "StatusBar.h"
#include "View.h"
#include "WinApp.h"

const CRuntimeClass CFrameWnd::RuntimeClass =
    DynamicRuntimeClass<CFrameWnd>("CFrameWnd", &CObject::RuntimeClass);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
    // Menus and shortcuts outlive this part of the object; their signals must not reach it.
    for (QObject* child : findChildren<QObject*>()) {
        QObject::disconnect(child, nullptr, this, nullptr);
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
}

bool CFrameWnd::LoadFrame(UINT nIDResource, UINT defaultStyle, CCreateContext* context) {
    CREATESTRUCT cs{defaultStyle, context};
    if (!PreCreateWindow(cs)) {
        return false;
    }
    ApplyStyle(cs.style);
    m_strTitle = StringField(AfxLoadString(nIDResource), 0);
    if (const MenuResource* menu = AfxFindMenu(nIDResource)) {
        m_menu.Load(*menu, menuBar(), this, [this](UINT id) { OnCommand(id); },
                    [this](CCmdUI& ui) { OnUpdateCmdUI(ui); });
        m_bHasMenu = true;
    }
    LoadAccelTable(nIDResource);
    if (const IconResource* icon = AfxFindIcon(nIDResource); icon && QFile::exists(icon->path)) {
        setWindowIcon(QIcon(QString::fromUtf8(icon->path)));
    }
    if (OnCreate(&cs) == -1) {
        return false;
    }
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    OnUpdateFrameTitle();
    return true;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT&) { return true; }

int CFrameWnd::OnCreate(CREATESTRUCT* cs) {
    if (cs && cs->lpCreateParams && cs->lpCreateParams->m_pNewViewClass) {
        CView* view = CreateView(cs->lpCreateParams);
        if (!view) {
            return -1;
        }
        SetActiveView(view);
    }
    return 0;
}

CView* CFrameWnd::CreateView(CCreateContext* context) {
    CObject* object = context->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    m_pClientEdge = new QFrame;
    m_pClientEdge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(m_pClientEdge);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    setCentralWidget(m_pClientEdge);
    if (context->m_pCurrentDoc) {
        context->m_pCurrentDoc->AddView(view);
    }
    return view;
}

void CFrameWnd::ApplyStyle(UINT style) {
    m_dwStyle = style;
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
    setWindowFlags(flags);
    // Without a sizing border the window is exactly as large as its contents ask.
    layout()->setSizeConstraint((style & WS_THICKFRAME) ? QLayout::SetDefaultConstraint
                                                        : QLayout::SetFixedSize);
}

void CFrameWnd::LoadAccelTable(UINT id) {
    const AcceleratorTableResource* table = AfxFindAccelerators(id);
    if (!table) {
        return;
    }
    // One shortcut object per key and none on the menu's actions: Qt gives up on a key that two
    // objects hold, and an action's shortcut would stop working while the action is disabled.
    for (const AcceleratorResource& entry : table->entries) {
        auto* shortcut = new QShortcut(
            QKeySequence::fromString(QString::fromUtf8(entry.key), QKeySequence::PortableText), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this, command = entry.command] { OnCommand(command); });
    }
}

void CFrameWnd::RecalcLayout(bool) {
    // Inner layout first: the frame's layout asks it for the client area's size.
    if (m_pClientEdge && m_pClientEdge->layout()) {
        m_pClientEdge->layout()->activate();
    }
    layout()->activate();
}

void CFrameWnd::ResizeView(CView* view, CSize size) {
    if (m_dwStyle & WS_THICKFRAME) {
        resize(width() + size.cx - view->width(), height() + size.cy - view->height());
    } else {
        view->setFixedSize(size.cx, size.cy);
    }
    RecalcLayout();
}

void CFrameWnd::InitialUpdateFrame() {
    if (m_pViewActive) {
        m_pViewActive->OnInitialUpdate();
    }
    if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd) {
        app->m_pMainWnd = this;
    }
    OnUpdateFrameTitle();
}

CDocument* CFrameWnd::GetActiveDocument() const {
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::SetMessageText(const std::string& text) {
    if (m_pMessageBar) {
        m_pMessageBar->SetPaneText(0, text);
    }
}

void CFrameWnd::SetMessageText(UINT id) { SetMessageText(AfxLoadString(id)); }

std::array<CCmdTarget*, 4> CFrameWnd::CommandRoute() {
    return {m_pViewActive, GetActiveDocument(), this, AfxGetApp()};
}

void CFrameWnd::OnCommand(UINT id) {
    const std::array<CCmdTarget*, 4> route = CommandRoute();
    ExecuteCommand(route, id);
    // A command may have renamed the document (Open, Save).
    OnUpdateFrameTitle();
}

void CFrameWnd::OnUpdateCmdUI(CCmdUI& ui) {
    const std::array<CCmdTarget*, 4> route = CommandRoute();
    UpdateCommandUI(route, ui);
}

void CFrameWnd::OnUpdateFrameTitle() {
    std::string title = m_strTitle;
    const CDocument* doc = GetActiveDocument();
    if ((m_dwStyle & FWS_ADDTOTITLE) && doc && !doc->GetTitle().empty()) {
        title = doc->GetTitle() + " - " + m_strTitle;
    }
    setWindowTitle(QString::fromStdString(title));
}

bool CFrameWnd::event(QEvent* event) {
    // A menu item's prompt, or the end of one: pane 0 follows, and shows "Ready" between prompts.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (tip.isEmpty()) {
            SetMessageText(AFX_IDS_IDLEMESSAGE);
        } else {
            SetMessageText(tip.toStdString());
        }
        return true;
    }
    return QMainWindow::event(event);
}
