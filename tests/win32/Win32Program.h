// The real program on the Win32 platform for tests under Wine: its own application object
// started as the program starts it, the windows behind its frame, view and status bar, the game
// it plays, and message boxes captured as text. It names no class of the application, so that
// the tests' own files can include the API's header.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct HWND__;
using HWND = HWND__*;

class CPixelSurface;

class Win32Program {
public:
    Win32Program();
    ~Win32Program();
    Win32Program(const Win32Program&) = delete;
    Win32Program& operator=(const Win32Program&) = delete;

    // Makes the application object and runs its start-up with arguments as the command line.
    bool Start(std::vector<std::string> arguments = {});

    HWND Frame() const;
    HWND View() const;
    HWND StatusBar() const;
    // The view's surface as the layer drew it.
    const CPixelSurface& Surface() const;

    // The game on the board.
    int Columns() const;
    int Rows() const;
    bool GameOver() const;
    // The next new game's marbles come from std::mt19937(seed).
    void Seed(unsigned seed) const;
    bool ShowingActualBoard() const;
    std::string PaneText(int index) const;  // as the layer holds it
    // The document's title: the name of its file, or the untitled one.
    std::string DocumentTitle() const;

    // The message boxes shown since the start, as their text.
    const std::vector<std::string>& Messages() const;

private:
    struct State;
    std::unique_ptr<State> m_pState;
};
