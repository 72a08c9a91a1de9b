// The frame window: creation from resources, layout, and command routing.
#include "framework/FrameWnd.h"

#include "framework/Document.h"
#include "framework/FrameworkIds.h"
#include "framework/ModalScope.h"
#include "framework/Resources.h"
#include "framework/StatusBar.h"
#include "framework/View.h"

const CRuntimeClass CFrameWnd::RuntimeClass =
    DynamicRuntimeClass<CFrameWnd>("CFrameWnd", &CObject::RuntimeClass);

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() = default;

bool CFrameWnd::LoadFrame(UINT nIDResource, UINT defaultStyle, CCreateContext* context) {
    CREATESTRUCT cs{defaultStyle, context};
    m_pApp = context ? context->m_pApp : nullptr;
    if (!PreCreateWindow(cs)) {
        return false;
    }
    m_dwStyle = cs.style;
    m_pPeer = AfxGetPlatform().CreateFrame(*this, m_dwStyle);
    if (!m_pPeer) {
        return false;
    }
    m_strTitle = StringField(AfxLoadString(nIDResource), 0);
    if (const MenuResource* menu = AfxFindMenu(nIDResource)) {
        m_pPeer->SetMenu(*menu);
        m_menu.Attach(m_pPeer.get());
        m_bHasMenu = true;
    }
    if (const AcceleratorTableResource* keys = AfxFindAccelerators(nIDResource)) {
        m_pPeer->SetAccelerators(*keys);
    }
    if (AfxFindIcon(nIDResource)) {
        m_pPeer->SetIcon(nIDResource);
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
    if (cs && cs->lpCreateParams && cs->lpCreateParams->m_pNewViewClass && !CreateView(cs->lpCreateParams)) {
        return -1;
    }
    return 0;
}

bool CFrameWnd::CreateView(CCreateContext* context) {
    CObject* object = context->m_pNewViewClass->CreateObject();
    std::unique_ptr<CView> view(dynamic_cast<CView*>(object));
    if (!view) {
        delete object;
        return false;
    }
    if (!view->Create(*this, *m_pPeer)) {
        return false;
    }
    if (context->m_pCurrentDoc) {
        context->m_pCurrentDoc->AddView(view.get());
    }
    m_pViewActive = std::move(view);
    return true;
}

void CFrameWnd::RecalcLayout() {
    if (m_pPeer) {
        m_pPeer->RecalcLayout();
    }
}

void CFrameWnd::ResizeView(CSize size) {
    if (m_pPeer) {
        m_pPeer->FitClientArea(size);
    }
}

void CFrameWnd::InitialUpdateFrame() {
    if (m_pViewActive) {
        m_pViewActive->OnInitialUpdate();
    }
    OnUpdateFrameTitle();
}

void CFrameWnd::ShowWindow() {
    if (m_pPeer) {
        m_pPeer->Show();
    }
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
    return {m_pViewActive.get(), GetActiveDocument(), this, m_pApp};
}

void CFrameWnd::OnCommand(UINT id) {
    if (AfxIsModalUp()) {
        return;  // the window in front takes the input
    }
    const std::array<CCmdTarget*, 4> route = CommandRoute();
    ExecuteCommand(route, id);
    // A command may have renamed the document (Open, Save).
    OnUpdateFrameTitle();
}

void CFrameWnd::OnUpdateCmdUI(CCmdUI& ui) {
    const std::array<CCmdTarget*, 4> route = CommandRoute();
    UpdateCommandUI(route, ui);
}

CMenuItemState CFrameWnd::OnUpdateMenuItem(UINT id) {
    CCmdUI ui(id);
    OnUpdateCmdUI(ui);
    return {ui.m_bEnabled, ui.m_nCheck != 0};
}

// A highlighted item's prompt is the part of its string before "\n"; "Ready" between prompts.
void CFrameWnd::OnMenuSelect(UINT id) {
    const std::string prompt = id ? StringField(AfxLoadString(id), 0) : std::string();
    SetMessageText(prompt.empty() ? AfxLoadString(AFX_IDS_IDLEMESSAGE) : prompt);
}

// The close box and the system menu's Close end the program at once: they run Exit, even with
// a modal window up.
void CFrameWnd::OnClose() {
    const std::array<CCmdTarget*, 4> route = CommandRoute();
    ExecuteCommand(route, ID_APP_EXIT);
}

void CFrameWnd::OnUpdateFrameTitle() {
    std::string title = m_strTitle;
    const CDocument* doc = GetActiveDocument();
    if ((m_dwStyle & FWS_ADDTOTITLE) && doc && !doc->GetTitle().empty()) {
        title = doc->GetTitle() + " - " + m_strTitle;
    }
    if (m_pPeer) {
        m_pPeer->SetTitle(title);
    }
}
