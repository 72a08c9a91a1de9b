// A scripted player for the started program: steps run one after another from the message loop,
// and steps that answer a modal window run inside that window's own loop, while the step that
// opened it is still waiting for it to close.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class Script : public QObject {
public:
    using Step = std::function<void()>;
    using ModalStep = std::function<void(QWidget* modal)>;

    // timeoutMs bounds the wait for any one step: a modal window that never shows, or one that
    // never closes, fails the script instead of hanging it.
    explicit Script(int timeoutMs);

    // Runs when no modal window is open and every earlier step has returned.
    Script& Do(std::string name, Step step);
    // Runs once a modal window is open other than the last one answered, while that one stays
    // open; gets that window.
    Script& InModal(std::string name, ModalStep step);
    // Added while the script runs: a step may plan the next ones.
    bool Idle() const { return m_steps.empty() && m_nRunning == 0; }

    void Start();
    // Why the script stopped short; empty while all went well.
    const std::string& Failure() const { return m_failure; }

    // Forgets the remaining steps and ends every event loop, the modal windows' too.
    void Abandon(const std::string& why);

private:
    struct Entry {
        std::string name;
        Step step;
        ModalStep modalStep;
    };
    void Tick();

    std::deque<Entry> m_steps;
    QTimer m_tick;
    int m_timeoutMs;
    int m_waitedMs = 0;
    int m_nRunning = 0;  // steps that have not returned yet: they wait on a modal window
    QPointer<QWidget> m_lastModal;  // the window the last modal step answered, while it is open
    std::string m_failure;
};
