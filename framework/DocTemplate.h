// The single-document template: it binds a document class, a frame class and a view class to one
// resource id, makes the one document with its frame and view, and reopens that document for Open.
#pragma once

#include <memory>
#include <string>

#include "Types.h"

class CCmdTarget;
class CDocument;
class CFrameWnd;
class CSingleDocTemplate;
struct CRuntimeClass;

class CSingleDocTemplate {
public:
    // The fields of the template's string, separated by "\n".
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* documentClass,
                       const CRuntimeClass* frameClass, const CRuntimeClass* viewClass);
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    // Without a document yet: makes it with its frame and view, then makes it new (path null) or
    // opens it from path; failures leave nothing behind. Afterwards: makes the one document new
    // again or reopens it from path, leaving it as it was when that fails. Returns the document,
    // or null on failure, which has been reported to the player.
    CDocument* OpenDocumentFile(const std::string* path);

    std::string GetDocString(DocStringIndex index) const;
    UINT GetResourceId() const { return m_nIDResource; }
    CDocument* GetDocument() const { return m_pDocument.get(); }
    CFrameWnd* GetFrame() const { return m_pFrame.get(); }
    // The application: the last target on the route of the frame's commands.
    void SetApp(CCmdTarget* app) { m_pApp = app; }

private:
    std::unique_ptr<CFrameWnd> CreateNewFrame(CDocument* document);
    void SetDefaultTitle(CDocument& document) const;

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    // The frame goes first: its view detaches from the document as it goes.
    std::unique_ptr<CDocument> m_pDocument;
    CCmdTarget* m_pApp = nullptr;
    std::unique_ptr<CFrameWnd> m_pFrame;
};
