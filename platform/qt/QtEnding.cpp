// How the program ends when its display goes away or a signal asks it to.
#include "platform/qt/QtEnding.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

namespace {

QtMessageHandler g_pToolkitMessages = nullptr;  // the handler before the program's own

// When the connection to the X server breaks (the server ended or crashed), Qt's X11 plugin
// warns and ends the process with exit(1) from wherever it noticed; when Xlib notices first,
// Xlib's own handler adds two lines of its own before it does the same. The end is the same
// here, with one line that says why.
//
// Qt warns when the X server refuses an image's shared memory, and then draws without it: the
// warning tells a player nothing, and a dying server gives it just before the connection breaks,
// a second line about the same end. It is left out always.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fputs("prismel: the connection to the display broke\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (message.startsWith(QLatin1String("xcb_shm_create_segment() failed"))) {
        return;
    }
    if (g_pToolkitMessages) {
        g_pToolkitMessages(type, context, message);
    }
}

// The signals that ask the program to end: logout or kill (SIGTERM), the terminal gone (SIGHUP),
// Ctrl+C (SIGINT). Left to themselves they end the process wherever it is, windows and all; here
// they end the message loop instead, modal loops too, so the windows go through ExitInstance.
// A handler may do next to nothing, so it only writes the signal's number into a pipe, and the
// message loop reads it.
constexpr std::array<std::pair<int, const char*>, 3> EndingSignals{{
    {SIGTERM, "SIGTERM"},
    {SIGHUP, "SIGHUP"},
    {SIGINT, "SIGINT"},
}};

// The pipe's writing end, for the handler, which may run on any thread: a lock-free atomic is
// what a signal handler may read.
std::atomic<int> g_nSignalPipe{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void WriteSignalNumber(int number) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    (void)!::write(g_nSignalPipe.load(), &byte, 1);
    errno = saved;
}

}  // namespace

class CQtEnding::CSignals {
public:
    CSignals() {
        if (::pipe(m_pipe.data()) != 0) {
            return;  // the signals keep their default action
        }
        for (const int fd : m_pipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        g_nSignalPipe = m_pipe[1];
        m_pNotifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
        QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this] { Read(); });
        for (const auto& [number, name] : EndingSignals) {
            struct sigaction previous {};
            ::sigaction(number, nullptr, &previous);
            // An ignored signal stays ignored: nohup, and the background jobs of a shell.
            if (previous.sa_handler == SIG_IGN) {
                continue;
            }
            struct sigaction action {};
            action.sa_handler = WriteSignalNumber;
            action.sa_flags = SA_RESTART;
            ::sigemptyset(&action.sa_mask);
            ::sigaction(number, &action, nullptr);
            m_previous.emplace_back(number, previous);
        }
    }
    ~CSignals() {
        for (const auto& [number, previous] : m_previous) {
            ::sigaction(number, &previous, nullptr);
        }
        m_pNotifier.reset();
        g_nSignalPipe = -1;
        for (const int fd : m_pipe) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    CSignals(const CSignals&) = delete;
    CSignals& operator=(const CSignals&) = delete;

    // The number of the signal that ended the program, if one did.
    std::optional<int> Received() const { return m_received; }

private:
    void Read() {
        unsigned char byte = 0;
        while (::read(m_pipe[0], &byte, 1) == 1) {
            if (m_received) {
                continue;  // already ending
            }
            m_received = byte;
            const char* name = "a signal";
            for (const auto& [number, signalName] : EndingSignals) {
                if (number == byte) {
                    name = signalName;
                }
            }
            std::fprintf(stderr, "prismel: ended by %s\n", name);
            // exit ends the loops running now, a modal one's too; a loop that starts later (a
            // signal during a box at start-up) ends as soon as it runs.
            const int status = 128 + byte;
            QCoreApplication::exit(status);
            QTimer::singleShot(0, qApp, [status] { QCoreApplication::exit(status); });
        }
    }

    std::array<int, 2> m_pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::vector<std::pair<int, struct sigaction>> m_previous;
    std::optional<int> m_received;
};

CQtEnding::CQtEnding() : m_pSignals(std::make_unique<CSignals>()) {
    g_pToolkitMessages = qInstallMessageHandler(OnToolkitMessage);
}

CQtEnding::~CQtEnding() {
    qInstallMessageHandler(g_pToolkitMessages);
}

int CQtEnding::Status(int status) const {
    const std::optional<int> signal = m_pSignals->Received();
    return signal ? 128 + *signal : status;
}
