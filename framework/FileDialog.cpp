// The file-name seam and its default, which cancels.
#include "FileDialog.h"

#include <utility>

#include "FrameworkStrings.h"
#include "ModalScope.h"
#include "Resources.h"

namespace {

void Cancel(const FileDialogRequest&, CCompletion<FileName> done) { done(std::nullopt); }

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

CTask<FileName> AfxPromptFileName(bool open, std::string proposedName) {
    const CModalScope modal;
    FileDialogRequest request;
    request.open = open;
    request.title = AfxLoadString(open ? AFX_IDS_OPENFILE : AFX_IDS_SAVEFILE);
    request.proposedName = proposedName;
    request.filterLabel = AfxLoadString(AFX_IDS_ALLFILTER);
    co_return co_await WhenDone<FileName>(
        [&request](CCompletion<FileName> done) { CurrentHandler()(request, std::move(done)); });
}
