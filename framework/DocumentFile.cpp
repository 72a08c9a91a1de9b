// The document's files: Open, Save and the Save command. Only regular files are read or written,
// so that a directory or a named pipe is refused at once and never blocks the program.
#include <array>
#include <filesystem>
#include <sstream>

#include "Archive.h"
#include "Document.h"
#include "FileDialog.h"
#include "FrameworkIds.h"
#include "FrameworkStrings.h"
#include "MessageBox.h"
#include "RegularFile.h"
#include "Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<MessageMapEntry<CDocument>, 1> MessageMap{{
    OnCommand(ID_FILE_SAVE, &CDocument::OnFileSave),
}};

bool Refuse(UINT message, const std::string& path) {
    AfxMessageBox(AfxFormatString1(message, path));
    return false;
}

}  // namespace

bool CDocument::OnOpenDocument(const std::string& path) {
    const OpenedFile file = OpenRegularFile(path);
    switch (file.outcome) {
    case FileOutcome::Done: break;
    case FileOutcome::NotFound: return Refuse(AFX_IDP_FILE_NOT_FOUND, path);
    case FileOutcome::NotRegularFile: return Refuse(AFX_IDP_OPEN_NOT_A_FILE, path);
    case FileOutcome::Failed: return Refuse(AFX_IDP_FAILED_TO_OPEN, path);
    }
    CArchive archive(*file.stream);
    Serialize(archive);
    SetPathName(path);
    m_bPathWritten = false;
    return true;
}

// The stored form is made in memory first, so that the file is opened only to be written whole.
bool CDocument::OnSaveDocument(const std::string& path) {
    std::ostringstream stored;
    CArchive archive(stored);
    Serialize(archive);
    switch (WriteRegularFile(path, stored.view())) {
    case FileOutcome::Done: return true;
    case FileOutcome::NotRegularFile: return Refuse(AFX_IDP_SAVE_NOT_A_FILE, path);
    case FileOutcome::NotFound:
    case FileOutcome::Failed: break;
    }
    return Refuse(AFX_IDP_FAILED_TO_SAVE, path);
}

void CDocument::OnFileSave() { DoSave(m_bPathWritten ? &m_strPathName : nullptr); }

bool CDocument::DoSave(const std::string* path) {
    std::string target;
    if (path) {
        target = *path;
    } else {
        // Never the name of a file that was opened: the default answer must not destroy it.
        const std::optional<std::string> chosen =
            AfxPromptFileName(false, AfxLoadString(AFX_IDS_UNTITLED));
        if (!chosen) {
            return false;
        }
        target = *chosen;
    }
    if (!OnSaveDocument(target)) {
        return false;
    }
    SetPathName(target);
    m_bPathWritten = true;
    return true;
}

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    SetTitle(fs::path(path).filename().string());
}

bool CDocument::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CDocument>(*this, MessageMap, id, phase, ui) ||
           CCmdTarget::OnCmdMsg(id, phase, ui);
}
