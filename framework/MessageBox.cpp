// The message-box seam and its fallback for a program without a window.
#include "framework/MessageBox.h"

#include <iostream>
#include <utility>

#include "framework/ModalScope.h"

namespace {

void WriteToStandardError(const std::string& text, UINT, CCompletion<int> done) {
    std::cerr << text << '\n';
    done(IDOK);
}

MessageBoxHandler& CurrentHandler() {
    static MessageBoxHandler handler = WriteToStandardError;
    return handler;
}

}  // namespace

CTask<int> AfxMessageBox(std::string text, UINT type) {
    const CModalScope modal;
    co_return co_await WhenDone<int>(
        [&text, type](CCompletion<int> done) { CurrentHandler()(text, type, std::move(done)); });
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    if (!handler) {
        handler = WriteToStandardError;
    }
    return std::exchange(CurrentHandler(), std::move(handler));
}
