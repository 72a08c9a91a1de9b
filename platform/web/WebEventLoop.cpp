// Taking the page's events one at a time and handing each to the window it is for.
#include "platform/web/WebEventLoop.h"

#include <algorithm>

void CWebEventLoop::Dispatch(const WebEvent& event) {
    if (m_quit) {
        return;
    }
    Handle(event);
    while (!m_posted.empty() && !m_quit) {
        const std::function<void()> work = std::move(m_posted.front());
        m_posted.pop_front();
        work();
    }
    if (m_frame.onSettle && !m_quit) {
        m_frame.onSettle();
    }
}

void CWebEventLoop::Handle(const WebEvent& event) {
    if (event.kind == WebEventKind::Resize || event.kind == WebEventKind::ArtworkArrived) {
        if (m_frame.onScreen) {
            m_frame.onScreen(event);
        }
        return;
    }
    if (!m_modals.empty()) {
        Deliver(event);
        return;
    }
    if (event.target != 0) {
        return;  // for a modal window that has gone
    }
    if (event.kind == WebEventKind::Test) {
        if (m_test) {
            m_test(event);
        }
    } else if (m_frame.onEvent) {
        m_frame.onEvent(event);
    }
}

// Only the window on top takes anything. Its handler is copied first: it may close the window.
void CWebEventLoop::Deliver(const WebEvent& event) {
    if (m_modals.empty() || m_modals.back().id != event.target) {
        return;
    }
    const Handler handle = m_modals.back().handle;
    handle(event);
}

void CWebEventLoop::OpenModal(int id, Handler handle) { m_modals.push_back({id, std::move(handle)}); }

void CWebEventLoop::CloseModal(int id) {
    std::erase_if(m_modals, [id](const Modal& modal) { return modal.id == id; });
}

void CWebEventLoop::Quit(int status) {
    if (!m_quit) {
        m_quit = status;
    }
}

// Moved out first: dropping a completion destroys handlers, and their windows close themselves
// here as they go.
void CWebEventLoop::DropPending() {
    std::vector<Modal> modals = std::move(m_modals);
    std::deque<std::function<void()>> posted = std::move(m_posted);
    m_modals.clear();
    m_posted.clear();
    posted.clear();
    while (!modals.empty()) {
        modals.pop_back();  // the top one first, as they would have closed
    }
}
