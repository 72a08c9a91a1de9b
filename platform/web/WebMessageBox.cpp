// Showing the message box and waiting for its OK.
#include "platform/web/WebMessageBox.h"

#include "framework/FrameworkIds.h"
#include "platform/web/WebPlatform.h"

extern "C" {
void prismel_message_box(int handle, const char* caption, const char* text);
void prismel_modal_remove(int handle);
}

int ShowWebMessageBox(CWebPlatform& platform, const std::string& caption, const std::string& text) {
    const int handle = platform.NewModalId();
    bool closed = false;
    prismel_message_box(handle, caption.c_str(), text.c_str());
    platform.RunModalLoop(
        handle, [&closed](const WebEvent& event) { closed = closed || event.kind == WebEventKind::BoxClosed; },
        [&closed] { return closed; });
    prismel_modal_remove(handle);
    return IDOK;
}
