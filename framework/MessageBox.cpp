// The message-box seam and its fallback for a program without a window.
#include "MessageBox.h"

#include <iostream>
#include <utility>

namespace {

int WriteToStandardError(const std::string& text, UINT) {
    std::cerr << text << '\n';
    return IDOK;
}

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler = WriteToStandardError;
    return handler;
}

}  // namespace

int AfxMessageBox(const std::string& text, UINT type) { return CurrentHandler()(text, type); }

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    if (!handler) {
        handler = WriteToStandardError;
    }
    return std::exchange(CurrentHandler(), std::move(handler));
}
