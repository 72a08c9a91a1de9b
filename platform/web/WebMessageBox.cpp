// Showing the message box and ending it at its OK.
#include "platform/web/WebMessageBox.h"

#include "framework/FrameworkIds.h"
#include "platform/web/WebEventLoop.h"

extern "C" {
void prismel_message_box(int handle, const char* caption, const char* text);
void prismel_modal_remove(int handle);
}

void ShowWebMessageBox(CWebEventLoop& loop, const std::string& caption, const std::string& text,
                       CCompletion<int> done) {
    const int handle = loop.NewModalId();
    prismel_message_box(handle, caption.c_str(), text.c_str());
    loop.OpenModal(handle, [&loop, handle, done](const WebEvent& event) {
        if (event.kind == WebEventKind::BoxClosed) {
            prismel_modal_remove(handle);
            loop.CloseModal(handle);
            loop.Post([done] { done(IDOK); });
        }
    });
}
