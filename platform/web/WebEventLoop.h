// The program's one event loop on the page. The page's handlers queue their events and hand them
// over one at a time (page/queue.js); each is handled to its end, and the program returns to the
// browser in between. The loop owns the modal windows' ids and their stack: the window on top
// takes the events meant for it, and whatever the frame or a window behind would get is dropped,
// as behind a desktop's modal window. What a window's end owes its waiting handler runs once the
// event that ended it has been handled. Quit drops all of that, never running it.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/web/WebEvent.h"

class CWebEventLoop {
public:
    using Handler = std::function<void(const WebEvent&)>;

    // What the loop hands the frame, through handlers the frame gives it as a modal window does.
    struct FrameHandlers {
        // An event meant for the frame while no modal window is up.
        Handler onEvent;
        // The screen's ratio changed, or the artwork for one came: whichever window is in front.
        Handler onScreen;
        // What is owed once an event has been handled, before the page gets its turn.
        std::function<void()> onSettle;
    };

    // Handles event and everything it left to do.
    void Dispatch(const WebEvent& event);

    // A number for a new modal window, never 0 (the frame's).
    int NewModalId() { return ++m_nLastModal; }
    // Window id goes on top: its events go to handle until it closes. handle holds whatever its
    // end owes (the completion), so that Quit can drop it.
    void OpenModal(int id, Handler handle);
    void CloseModal(int id);
    // Hands window id an event of the program's own (ModalEnded), as if the page had sent it.
    void Deliver(const WebEvent& event);
    // Runs work once the event being handled is done.
    void Post(std::function<void()> work) { m_posted.push_back(std::move(work)); }

    // The frame's handlers while it lives; empty ones once it has gone.
    void SetFrame(FrameHandlers frame) { m_frame = std::move(frame); }
    void SetTestHandler(Handler handler) { m_test = std::move(handler); }

    void Quit(int status);
    std::optional<int> QuitStatus() const { return m_quit; }
    // Drops every window's handler and all posted work, never running them: their completions go
    // uncalled, which ends the handlers waiting on them.
    void DropPending();

private:
    struct Modal {
        int id;
        Handler handle;
    };
    void Handle(const WebEvent& event);

    FrameHandlers m_frame;
    Handler m_test;
    std::vector<Modal> m_modals;  // bottom to top
    std::deque<std::function<void()>> m_posted;
    std::optional<int> m_quit;
    int m_nLastModal = 0;
};
