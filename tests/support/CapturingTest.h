// A test that plays the player's side of the program's message boxes and file dialogs: each box
// is answered OK and its text kept; each file dialog is answered with answer and its request
// kept. The handlers it replaced come back when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/FileDialog.h"
#include "tests/support/MessageCapture.h"

class CapturingTest : public ::testing::Test {
protected:
    CapturingTest()
        : m_previousDialog(SetFileDialogHandler([this](const FileDialogRequest& request, CCompletion<FileName> done) {
              requests.push_back(request);
              if (afterDialog) {
                  afterDialog();
              }
              done(answer);
          })) {}
    ~CapturingTest() override { SetFileDialogHandler(std::move(m_previousDialog)); }

    MessageCapture boxes;
    const std::vector<std::string>& messages = boxes.Texts();
    std::vector<FileDialogRequest> requests;
    std::optional<std::string> answer;  // the name the player picks in the next file dialog
    std::function<void()> afterDialog;  // what happens between the dialog's closing and its answer

private:
    FileDialogHandler m_previousDialog;
};
