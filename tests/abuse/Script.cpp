// The scripted player's scheduling.
#include "tests/abuse/Script.h"

#include <utility>

#include <QApplication>

namespace {

constexpr int TickMs = 10;

}  // namespace

Script::Script(int timeoutMs) : m_timeoutMs(timeoutMs) {
    m_tick.setInterval(TickMs);
    connect(&m_tick, &QTimer::timeout, this, [this] { Tick(); });
}

Script& Script::Do(std::string name, Step step) {
    m_steps.push_back({std::move(name), std::move(step), nullptr});
    return *this;
}

Script& Script::InModal(std::string name, ModalStep step) {
    m_steps.push_back({std::move(name), nullptr, std::move(step)});
    return *this;
}

void Script::Start() { m_tick.start(); }

void Script::Abandon(const std::string& why) {
    if (m_failure.empty()) {
        m_failure = why;
    }
    m_steps.clear();
    m_tick.stop();
    QCoreApplication::exit(1);
}

// Each step runs from a timer of its own: one that opens a modal window returns only when the
// window closes, and the steps that answer the window must run meanwhile.
void Script::Tick() {
    if (m_steps.empty()) {
        return;
    }
    // A window answered and closed since is new when it shows again: the program reuses its
    // file dialog.
    if (m_lastModal && !m_lastModal->isVisible()) {
        m_lastModal = nullptr;
    }
    QWidget* modal = QApplication::activeModalWidget();
    const Entry& next = m_steps.front();
    const bool ready = next.modalStep ? modal && modal != m_lastModal : !modal && m_nRunning == 0;
    if (!ready) {
        m_waitedMs += TickMs;
        if (m_waitedMs > m_timeoutMs) {
            Abandon("step \"" + next.name + "\" waited " + std::to_string(m_timeoutMs) + " ms" +
                    (next.modalStep ? " for a modal window" : " for the previous steps and modal windows"));
        }
        return;
    }
    m_waitedMs = 0;
    Entry entry = std::move(m_steps.front());
    m_steps.pop_front();
    if (entry.modalStep) {
        m_lastModal = modal;
    }
    ++m_nRunning;
    QTimer::singleShot(0, this, [this, entry = std::move(entry), target = QPointer<QWidget>(modal)] {
        if (entry.modalStep) {
            if (target) {
                entry.modalStep(target);
            }
        } else {
            entry.step();
        }
        --m_nRunning;
    });
}
