// Drives modal windows (dialogs, file dialogs, message boxes) from inside their own event loops,
// and closes whatever is left open when the watchdog fires, so that a failed check never hangs.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

class ModalDriver {
public:
    using Action = std::function<void(QWidget* modal)>;

    explicit ModalDriver(int watchdogMs = 10000) {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
        m_watchdog.setSingleShot(true);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] { GiveUp(); });
        m_watchdog.start(watchdogMs);
    }
    ~ModalDriver() {
        if (!m_actions.empty()) {
            ADD_FAILURE() << m_actions.size() << " expected modal window(s) never appeared";
        }
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    // The next modal window, other than the one handled last while it stays open, gets action.
    ModalDriver& Then(Action action) {
        m_actions.push_back(std::move(action));
        return *this;
    }
    // Any modal window beyond the expected ones is a failure and is closed at once.
    ModalDriver& ForbidOthers() {
        m_bForbid = true;
        return *this;
    }

    static void CloseTopModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else if (modal) {
            modal->close();
        }
    }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_handled) {
            return;
        }
        if (m_actions.empty()) {
            // A window driven earlier shows again once a box it opened has closed.
            const bool known = std::any_of(m_driven.begin(), m_driven.end(),
                                           [modal](const QPointer<QWidget>& w) { return w == modal; });
            if (m_bForbid && !known) {
                ADD_FAILURE() << "unexpected modal window \"" << modal->windowTitle().toStdString() << '"';
                CloseTopModal();
            }
            return;
        }
        m_handled = modal;
        m_driven.emplace_back(modal);
        modal->installEventFilter(&m_hideWatch);
        // From a timer of its own: an action that opens a nested box blocks until that box is
        // closed, and the poll must go on meanwhile (a timer never fires inside its own slot).
        QTimer::singleShot(0, modal, [action = std::move(m_actions.front()), modal] { action(modal); });
        m_actions.pop_front();
    }

    void GiveUp() {
        m_actions.clear();
        m_bForbid = true;
        ADD_FAILURE() << "watchdog: modal windows still open";
        m_watchdog.disconnect();
        QObject::connect(&m_watchdog, &QTimer::timeout, [] { CloseTopModal(); });
        m_watchdog.setSingleShot(false);
        m_watchdog.start(20);
    }

    // A window that hides is done with: the platform shows its one file dialog again for the
    // next prompt, and that is a new window to drive (or to forbid), not the one driven before.
    class HideWatch final : public QObject {
    public:
        explicit HideWatch(ModalDriver& driver) : m_driver(driver) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Hide) {
                m_driver.Forget(watched);
            }
            return false;
        }

    private:
        ModalDriver& m_driver;
    };

    void Forget(const QObject* window) {
        if (m_handled == window) {
            m_handled = nullptr;
        }
        std::erase_if(m_driven, [window](const QPointer<QWidget>& w) { return w == window; });
    }

    HideWatch m_hideWatch{*this};
    QTimer m_poll;
    QTimer m_watchdog;
    std::deque<Action> m_actions;
    QPointer<QWidget> m_handled;  // the window that got the last action
    std::vector<QPointer<QWidget>> m_driven;
    bool m_bForbid = false;
};

// An action for the platform's message box, as AfxWinMain shows it: reads its text into shown
// and presses OK.
inline ModalDriver::Action ReadBoxAndPressOk(std::vector<std::string>& shown) {
    return [&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr) << "not a message box";
        shown.push_back(box->text().toStdString());
        QTest::keyClick(box, Qt::Key_Return);
    };
}
