// The document base and its update broadcast.
#include "Document.h"

#include <algorithm>

const CRuntimeClass CDocument::RuntimeClass{"CDocument", &CObject::RuntimeClass, nullptr};

CDocumentView::~CDocumentView() {
    if (m_pDocument) {
        m_pDocument->RemoveView(this);
    }
}

void CDocumentView::OnUpdate(CDocumentView*, long, CObject*) { InvalidateView(); }

CDocument::~CDocument() {
    for (CDocumentView* view : m_viewList) {
        view->m_pDocument = nullptr;
    }
}

void CDocument::AddView(CDocumentView* view) {
    if (view->m_pDocument) {
        view->m_pDocument->RemoveView(view);
    }
    m_viewList.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CDocumentView* view) {
    std::erase(m_viewList, view);
    if (view->m_pDocument == this) {
        view->m_pDocument = nullptr;
    }
}

void CDocument::UpdateAllViews(CDocumentView* sender, long hint, CObject* hintObject) {
    // Copy first: a view may detach itself while it updates.
    const std::vector<CDocumentView*> views = m_viewList;
    for (CDocumentView* view : views) {
        if (view != sender) {
            view->OnUpdate(sender, hint, hintObject);
        }
    }
}

bool CDocument::OnNewDocument() {
    m_strTitle.clear();
    m_strPathName.clear();
    m_bPathWritten = false;
    return true;
}
