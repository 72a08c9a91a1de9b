// Making and reopening the one document, its frame and its view.
#include "DocTemplate.h"

#include "Document.h"
#include "FrameWnd.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "Resources.h"
#include "WindowStyles.h"

namespace {

// Makes an object of cls and keeps it only when it is a T.
template <class T>
std::unique_ptr<T> CreateAs(const CRuntimeClass* cls) {
    CObject* object = cls ? cls->CreateObject() : nullptr;
    auto* typed = dynamic_cast<T*>(object);
    if (!typed) {
        delete object;
    }
    return std::unique_ptr<T>(typed);
}

}  // namespace

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* documentClass,
                                       const CRuntimeClass* frameClass,
                                       const CRuntimeClass* viewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(documentClass),
      m_pFrameClass(frameClass),
      m_pViewClass(viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() = default;

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string* path) {
    if (m_pDocument) {
        // The one document is reused. It checks a file before it changes anything.
        if (path ? !m_pDocument->OnOpenDocument(*path) : !m_pDocument->OnNewDocument()) {
            return nullptr;
        }
        if (!path) {
            SetDefaultTitle(*m_pDocument);
        }
        if (m_pFrame) {
            m_pFrame->InitialUpdateFrame();
        }
        return m_pDocument.get();
    }

    std::unique_ptr<CDocument> document = CreateAs<CDocument>(m_pDocClass);
    std::unique_ptr<CFrameWnd> frame = document ? CreateNewFrame(document.get()) : nullptr;
    if (!frame) {
        AfxMessageBox(AfxLoadString(AFX_IDP_FAILED_TO_CREATE_DOC));
        return nullptr;
    }
    // A document that refuses has said why.
    if (path ? !document->OnOpenDocument(*path) : !document->OnNewDocument()) {
        return nullptr;
    }
    if (!path) {
        SetDefaultTitle(*document);
    }
    m_pDocument = std::move(document);
    m_pFrame = std::move(frame);
    m_pFrame->InitialUpdateFrame();
    return m_pDocument.get();
}

std::unique_ptr<CFrameWnd> CSingleDocTemplate::CreateNewFrame(CDocument* document) {
    std::unique_ptr<CFrameWnd> frame = CreateAs<CFrameWnd>(m_pFrameClass);
    CCreateContext context{m_pViewClass, document, this, m_pApp};
    if (!frame || !frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, &context)) {
        return nullptr;
    }
    return frame;
}

std::string CSingleDocTemplate::GetDocString(DocStringIndex index) const {
    return StringField(AfxLoadString(m_nIDResource), index);
}

void CSingleDocTemplate::SetDefaultTitle(CDocument& document) const {
    std::string title = GetDocString(docName);
    document.SetTitle(title.empty() ? AfxLoadString(AFX_IDS_UNTITLED) : title);
}
