// Captures every message box the program shows while it lives, as its text, and answers OK: the
// player's side of AfxMessageBox for tests. The handler it replaced comes back when it goes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/MessageBox.h"

class MessageCapture {
public:
    MessageCapture()
        : m_previous(SetMessageBoxHandler([this](const std::string& text, UINT, CCompletion<int> done) {
              m_texts.push_back(text);
              done(IDOK);
          })) {}
    ~MessageCapture() { SetMessageBoxHandler(std::move(m_previous)); }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    const std::vector<std::string>& Texts() const { return m_texts; }
    bool Empty() const { return m_texts.empty(); }
    void Clear() { m_texts.clear(); }

private:
    std::vector<std::string> m_texts;
    MessageBoxHandler m_previous;
};
