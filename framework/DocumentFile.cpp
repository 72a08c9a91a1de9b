// The document's files: Open, Save and the Save command. Only regular files are read or written,
// so that a directory or a named pipe is refused at once and never blocks the program; Save
// never writes over a file that is not the one it left; and every refusal says why.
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
#include "ShownFileName.h"

namespace fs = std::filesystem;

namespace {

constexpr std::array<MessageMapEntry<CDocument>, 1> MessageMap{{
    CommandEntry(ID_FILE_SAVE, &CDocument::OnFileSave),
}};

UINT CauseText(FileReason reason) {
    switch (reason) {
    case FileReason::NotFound: return AFX_IDS_FILE_NOT_FOUND;
    case FileReason::DanglingLink: return AFX_IDS_FILE_DANGLING_LINK;
    case FileReason::FolderMissing: return AFX_IDS_FILE_NO_FOLDER;
    case FileReason::NotRegularFile: return AFX_IDS_FILE_NOT_A_FILE;
    case FileReason::Directory: return AFX_IDS_FILE_IS_A_FOLDER;
    case FileReason::PermissionDenied: return AFX_IDS_FILE_ACCESS_DENIED;
    case FileReason::ReadOnlyFileSystem: return AFX_IDS_FILE_READ_ONLY_FS;
    case FileReason::NoSpace: return AFX_IDS_FILE_DISK_FULL;
    case FileReason::NameTooLong: return AFX_IDS_FILE_NAME_TOO_LONG;
    // A file replaced behind the program's back is not a failure to tell: Save asks for a name.
    case FileReason::None:
    case FileReason::Replaced:
    case FileReason::System: break;
    }
    return AFX_IDS_FILE_SYSTEM_ERROR;
}

// The file's name on the first line, the cause on the second.
CTask<int> Refuse(UINT firstLine, const std::string& path, const FileOutcome& outcome) {
    return AfxMessageBox(AfxFormatString1(firstLine, ShownFileName(path)) + '\n' +
                         AfxFormatString1(CauseText(outcome.reason), outcome.systemText));
}

// The last part of path, found among its bytes: the layer's paths are UTF-8 everywhere, which
// std::filesystem would read in the system's narrow code page on Windows.
std::string FileNameOf(const std::string& path) {
    constexpr bool backslashes = fs::path::preferred_separator != '/';
    const std::size_t separator = path.find_last_of(backslashes ? "/\\" : "/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

bool CDocument::OnOpenDocument(const std::string& path) {
    const FileOutcome opened = OpenRegularFile(path);
    if (opened.reason == FileReason::NotFound) {
        AfxMessageBox(AfxFormatString1(AFX_IDP_FILE_NOT_FOUND, ShownFileName(path)));
        return false;
    }
    if (!opened.Done()) {
        Refuse(AFX_IDP_FAILED_TO_OPEN, path, opened);
        return false;
    }
    SetPathName(path);
    m_bPathWritten = false;
    return true;
}

std::string CDocument::StoredForm() {
    std::ostringstream stored;
    CArchive archive(stored);
    Serialize(archive);
    return std::move(stored).str();
}

bool CDocument::OnSaveDocument(const std::string& path) {
    const WrittenFile written = WriteRegularFile(path, StoredForm());
    if (!written.outcome.Done()) {
        Refuse(AFX_IDP_FAILED_TO_SAVE, path, written.outcome);
        return false;
    }
    m_fileWritten = written.identity;
    return true;
}

CTask<> CDocument::OnFileSave() {
    if (!m_bPathWritten) {
        co_await DoSave(nullptr);
        co_return;
    }
    const WrittenFile written = RewriteRegularFile(m_strPathName, StoredForm(), m_fileWritten);
    if (written.outcome.Done()) {
        m_fileWritten = written.identity;
        co_return;
    }
    if (written.outcome.reason == FileReason::Replaced) {
        // Someone else's file is there now: ask as after Open, never offering its name.
        co_await DoSave(nullptr);
        co_return;
    }
    // The file is still the player's, only it cannot be written: say why, then let them choose
    // another place, starting from the one that failed. Cancelling changes nothing, and the next
    // Save tries the file again.
    const std::string failed = m_strPathName;
    co_await Refuse(AFX_IDP_FAILED_TO_SAVE, failed, written.outcome);
    co_await SaveAs(failed);
}

CTask<bool> CDocument::DoSave(const std::string* path) {
    if (!path) {
        // Never the name of a file that was opened: the default answer must not destroy it.
        co_return co_await SaveAs(AfxLoadString(AFX_IDS_UNTITLED));
    }
    const std::string chosen = *path;  // the caller's string need not outlive the first wait
    if (!OnSaveDocument(chosen)) {
        co_return false;
    }
    SetPathName(chosen);
    m_bPathWritten = true;
    co_return true;
}

CTask<bool> CDocument::SaveAs(std::string proposedName) {
    const FileName chosen = co_await AfxPromptFileName(false, std::move(proposedName));
    if (!chosen) {
        co_return false;
    }
    co_return co_await DoSave(&*chosen);
}

void CDocument::SetPathName(const std::string& path) {
    m_strPathName = path;
    SetTitle(FileNameOf(path));
}

bool CDocument::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    return DispatchMessageMap<CDocument>(*this, MessageMap, id, phase, ui) ||
           CCmdTarget::OnCmdMsg(id, phase, ui);
}
