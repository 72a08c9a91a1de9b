// The document base: the data of a document/view program, the list of views that show it, and
// the broadcast that tells them to update.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "CmdTarget.h"
#include "RegularFile.h"

class CDocument;

// What a document knows of a view. The framework's views implement it, and tests' stand-ins.
class CDocumentView {
public:
    // A view destroyed before its document takes itself off the document's list.
    virtual ~CDocumentView();

    // Called by CDocument::UpdateAllViews. The default repaints the whole view.
    virtual void OnUpdate(CDocumentView* sender, long hint, CObject* hintObject);
    // Asks for the whole view to be repainted.
    virtual void InvalidateView() = 0;

    CDocument* GetDocument() const { return m_pDocument; }

private:
    friend class CDocument;
    CDocument* m_pDocument = nullptr;
};

class CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    void AddView(CDocumentView* view);
    void RemoveView(CDocumentView* view);
    const std::vector<CDocumentView*>& Views() const { return m_viewList; }

    // Tells every view but sender to update.
    void UpdateAllViews(CDocumentView* sender, long hint = 0, CObject* hintObject = nullptr);

    // Called when the framework makes this the new, empty document. Returns false to refuse.
    virtual bool OnNewDocument();

    const std::string& GetTitle() const { return m_strTitle; }
    void SetTitle(std::string title) { m_strTitle = std::move(title); }

    // Files (DocumentFile.cpp). Save writes what Serialize stores; Open reads nothing back.
    // Reopens the document from path; on failure says why and changes nothing.
    virtual bool OnOpenDocument(const std::string& path);
    // Writes the document to path, the player's choice, replacing what is there; on failure says
    // why.
    virtual bool OnSaveDocument(const std::string& path);
    // The Save command. It rewrites the document's file without asking only while that is still
    // the file this program wrote, unchanged since; it asks for a name when the file was only
    // opened, or has since been changed or replaced by someone else. When the file can no longer
    // be written it says why and offers Save As with the same name.
    CTask<> OnFileSave();
    // Saves to path, or first asks for a name when path is null. The task's result: whether it
    // was written.
    CTask<bool> DoSave(const std::string* path);
    const std::string& GetPathName() const { return m_strPathName; }
    // The document's file; its title becomes the file's name.
    void SetPathName(const std::string& path);
    bool OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) override;

private:
    std::vector<CDocumentView*> m_viewList;
    std::string m_strTitle;
    std::string m_strPathName;
    // Whether m_strPathName names a file this program wrote. A file that was only opened is never
    // overwritten by Save without asking: that would replace its contents with ours.
    bool m_bPathWritten = false;
    // The file as this program's last write left it, taken from the written file itself. Save
    // rewrites m_strPathName only while the name still holds this very file: a write elsewhere
    // makes the next Save ask, which is the safe side.
    FileIdentity m_fileWritten;

    // The document's stored form, made in memory so that a file is opened only to be written whole.
    std::string StoredForm();
    // Asks for a name, offering proposedName, and saves there. The task's result: whether it was
    // written.
    CTask<bool> SaveAs(std::string proposedName);
};
