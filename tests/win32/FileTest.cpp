// Open and Save on Win32 with real files in the Wine prefix: the system's file dialogs with the
// request's title, name and filter, wide names in any script, Save never writing over a file the
// program did not write nor through a link put at the name while it asked, and a file that is no
// regular file refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Win32Text.h"
#include "tests/win32/Win32Driving.h"
#include "tests/win32/Win32Program.h"

namespace {

namespace fs = std::filesystem;

// The Explorer-style dialog's name field and its file-type list.
constexpr int NameField = 0x047c;     // cmb13
constexpr int FilterList = 0x0470;    // cmb1

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        folder = fs::path(temp) / L"prismel-files-test";
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void Begin(std::vector<std::string> arguments = {}) {
        ASSERT_TRUE(program.Start(std::move(arguments)));
        frame = program.Frame();
        ::SetForegroundWindow(frame);
        ::SetFocus(program.View());
        Settle();
    }
    // Ctrl and a letter through the frame's accelerators, which start a file dialog.
    bool Key(WORD letter, const std::function<void(HWND)>& act) {
        return WhileModal(
            [letter] {
                ::keybd_event(VK_CONTROL, 0, 0, 0);
                ::keybd_event(static_cast<BYTE>(letter), 0, 0, 0);
                ::keybd_event(static_cast<BYTE>(letter), 0, KEYEVENTF_KEYUP, 0);
                ::keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
                Settle();
            },
            act);
    }
    static void Answer(HWND dialog, const fs::path& path) {
        ::SetDlgItemTextW(dialog, NameField, path.wstring().c_str());
        PressButton(dialog, IDOK);
    }

    fs::path folder;
    Win32Program program;
    HWND frame = nullptr;
};

TEST_F(Files, SaveAsksOnceWithTheSaveAsDialogThenRewritesTheSameFileWithoutAsking) {
    Begin();
    const fs::path saved = folder / L"game.prismel";
    ASSERT_TRUE(Key('S', [&](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), L"Save As");
        EXPECT_EQ(WindowText(::GetDlgItem(dialog, NameField)), L"Untitled");
        EXPECT_EQ(WindowText(::GetDlgItem(dialog, FilterList)), L"All Files (*.*)");
        Answer(dialog, saved);
    }));
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_EQ(program.DocumentTitle(), "game.prismel");
    const auto written = fs::last_write_time(saved);
    EXPECT_FALSE(Key('S', [](HWND dialog) { PressButton(dialog, IDCANCEL); })) << "the second Save asked again";
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_GE(fs::last_write_time(saved), written);
    EXPECT_TRUE(program.Messages().empty());
}

// The dialog's question whether to replace a file: a message box of its own over the dialog.
HWND ReplaceQuestion(HWND dialog) {
    struct Search {
        HWND dialog;
        HWND found;
    } search{dialog, nullptr};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND window, LPARAM out) -> BOOL {
            auto* looking = reinterpret_cast<Search*>(out);
            if (window != looking->dialog && ::IsWindowVisible(window) &&
                ::GetDlgItem(window, IDYES) && ::GetDlgItem(window, IDNO)) {
                looking->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// What runs once the replace question shows, from inside its own loop.
std::function<void(HWND box)> g_whileAsked;
HWND g_saveDialog = nullptr;

void CALLBACK OnAskedTick(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND box = ReplaceQuestion(g_saveDialog);
    if (box && g_whileAsked) {
        ::KillTimer(nullptr, timer);
        std::exchange(g_whileAsked, nullptr)(box);
    }
}

// Save As onto a file that exists: while the dialog asks whether to replace it, another program
// puts a hard link to its own file at that name; the player says yes. The name is replaced, and
// the other file keeps every byte.
TEST_F(Files, SaveAsOverANameSwappedWhileItAsksNeverWritesTheFileSwappedIn) {
    Begin();
    const fs::path saved = folder / L"x";
    const fs::path victim = folder / L"victim";
    const fs::path staging = folder / L".t";
    const std::string theirs(41, 'v');
    Write(saved, "");
    Write(victim, theirs);
    bool asked = false;
    ASSERT_TRUE(Key('S', [&](HWND dialog) {
        g_saveDialog = dialog;
        g_whileAsked = [&](HWND box) {
            asked = true;
            ASSERT_TRUE(::CreateHardLinkW(staging.c_str(), victim.c_str(), nullptr));
            ASSERT_TRUE(::MoveFileExW(staging.c_str(), saved.c_str(), MOVEFILE_REPLACE_EXISTING));
            PressButton(box, IDYES);
        };
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, OnAskedTick);
        Answer(dialog, saved);
        ::KillTimer(nullptr, timer);
        g_whileAsked = nullptr;
    }));
    ASSERT_TRUE(asked) << "the dialog did not ask whether to replace the file";
    EXPECT_EQ(Contents(victim), theirs);
    EXPECT_TRUE(fs::is_regular_file(saved));
    EXPECT_EQ(fs::file_size(saved), 0u);
    EXPECT_EQ(fs::hard_link_count(saved), 1u);
    EXPECT_EQ(fs::hard_link_count(victim), 1u);
    EXPECT_EQ(program.DocumentTitle(), "x");
    EXPECT_TRUE(program.Messages().empty()) << program.Messages().front();
    // Nothing of the write is left beside the file.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<fs::path>{L"victim", L"x"}));
    // The file at the name is the one the program wrote: the next Save rewrites it unasked.
    EXPECT_FALSE(Key('S', [](HWND dialog) { PressButton(dialog, IDCANCEL); })) << "the next Save asked";
    EXPECT_EQ(Contents(victim), theirs);
}

TEST_F(Files, OpenTakesAWideNameAndSaveThenNeverOffersToWriteOverTheOpenedFile) {
    Begin();
    const fs::path foreign = folder / L"Призма-棋盘.txt";
    Write(foreign, "not a game");
    ASSERT_TRUE(Key('O', [&](HWND dialog) {
        EXPECT_EQ(WindowText(dialog), L"Open");
        EXPECT_EQ(WindowText(::GetDlgItem(dialog, FilterList)), L"All Files (*.*)");
        Answer(dialog, foreign);
    }));
    EXPECT_EQ(program.DocumentTitle(), Narrow(foreign.filename().wstring()));
    ASSERT_TRUE(Key('S', [](HWND dialog) {
        EXPECT_EQ(WindowText(::GetDlgItem(dialog, NameField)), L"Untitled");
        PressButton(dialog, IDCANCEL);
    }));
    EXPECT_EQ(Contents(foreign), "not a game");
    EXPECT_TRUE(program.Messages().empty());
}

TEST_F(Files, ANameInAnyScriptOnTheCommandLineOpens) {
    const fs::path named = folder / L"Призма 棋盘 \U0001F48E.prismel";
    Write(named, "");
    Begin({Narrow(named.wstring())});
    EXPECT_TRUE(program.Messages().empty()) << program.Messages().front();
    EXPECT_EQ(program.DocumentTitle(), Narrow(named.filename().wstring()));
}

TEST_F(Files, ADeviceOrAFolderIsRefusedWithAMessage) {
    struct Refused {
        fs::path path;
        const char* why;
    };
    for (const Refused& refused : {Refused{L"NUL", "It is not a regular file."},
                                   Refused{folder, "It is a folder, not a file."}}) {
        // The program says why, and does not start on it.
        Win32Program another;
        EXPECT_FALSE(another.Start({Narrow(refused.path.wstring())}));
        ASSERT_EQ(another.Messages().size(), 1u) << refused.why;
        const std::string& text = another.Messages().front();
        EXPECT_EQ(text.rfind("Cannot open \"", 0), 0u) << text;
        EXPECT_NE(text.find(refused.why), std::string::npos) << text;
    }
}

}  // namespace
