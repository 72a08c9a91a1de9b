// The file-name seam and its default, which cancels.
#include "FileDialog.h"

#include <utility>

#include "FrameworkStrings.h"
#include "Resources.h"

namespace {

std::optional<std::string> Cancel(const FileDialogRequest&) { return std::nullopt; }

FileDialogHandler& CurrentHandler() {
    static FileDialogHandler handler = Cancel;
    return handler;
}

}  // namespace

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    if (!handler) {
        handler = Cancel;
    }
    return std::exchange(CurrentHandler(), std::move(handler));
}

std::optional<std::string> AfxPromptFileName(bool open, const std::string& proposedName) {
    FileDialogRequest request;
    request.open = open;
    request.title = AfxLoadString(open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);
    request.proposedName = proposedName;
    request.filterLabel = AfxLoadString(AFX_IDS_ALLFILTER);
    return CurrentHandler()(request);
}
