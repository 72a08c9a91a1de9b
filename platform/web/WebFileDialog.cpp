// The file picker as a modal window of the loop.
#include "platform/web/WebFileDialog.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/FrameworkIds.h"
#include "framework/FrameworkStrings.h"
#include "framework/Resources.h"
#include "framework/ShownFileName.h"
#include "platform/web/WebEventLoop.h"
#include "platform/web/WebMessageBox.h"

extern "C" {
void prismel_pick_file(int handle);
char* prismel_picked_path();
}

namespace {

constexpr int Chosen = 1;
constexpr int Failed = -1;

std::string PickedPath() {
    char* path = prismel_picked_path();
    if (!path) {
        return {};
    }
    std::string result(path);
    std::free(path);
    return result;
}

// The framework's words for a file that cannot be opened: its name, then the cause.
std::string FailureText(const std::string& path, int error) {
    const std::string name = path.empty() ? std::string() : std::filesystem::path(path).filename().string();
    return AfxFormatString1(AFX_IDP_FAILED_TO_OPEN, ShownFileName(name)) + '\n' +
           AfxFormatString1(AFX_IDS_FILE_SYSTEM_ERROR, std::strerror(error != 0 ? error : EIO));
}

}  // namespace

void PromptOpenFile(CWebEventLoop& loop, CCompletion<FileName> done) {
    const int handle = loop.NewModalId();
    prismel_pick_file(handle);
    loop.OpenModal(handle, [&loop, handle, done](const WebEvent& event) {
        if (event.kind != WebEventKind::FileChosen) {
            return;
        }
        loop.CloseModal(handle);
        const std::string path = PickedPath();
        if (event.a == Chosen && !path.empty()) {
            // Open opens the file and lets it go; the page's memory keeps nothing of it after.
            loop.Post([done, path] {
                done(path);
                std::error_code ignored;
                std::filesystem::remove(path, ignored);
            });
            return;
        }
        if (event.a == Failed) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            ShowWebMessageBox(loop, AfxLoadString(AFX_IDS_APP_TITLE), FailureText(path, event.b), {});
        }
        loop.Post([done] { done(std::nullopt); });
    });
}
