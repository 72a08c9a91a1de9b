// Waiting on the file picker as on any modal window.
#include "platform/web/WebFileDialog.h"

#include <cstdlib>

#include "platform/web/WebPlatform.h"

extern "C" {
void prismel_pick_file(int handle);
char* prismel_picked_path();
}

std::optional<std::string> PromptOpenFile(CWebPlatform& platform) {
    const int handle = platform.NewModalId();
    std::optional<bool> chosen;
    prismel_pick_file(handle);
    platform.RunModalLoop(
        handle,
        [&chosen](const WebEvent& event) {
            if (event.kind == WebEventKind::FileChosen) {
                chosen = event.a == 1;
            }
        },
        [&chosen] { return chosen.has_value(); });
    if (!chosen.value_or(false)) {
        return std::nullopt;
    }
    char* path = prismel_picked_path();
    if (!path) {
        return std::nullopt;
    }
    std::string result(path);
    std::free(path);
    return result;
}
