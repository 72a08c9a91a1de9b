// The command line, the widget application and the platform the application runs on.
#include "platform/qt/QtProgramMain.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <memory>
#endif

#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "platform/qt/QtPlatform.h"

namespace {

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("A puzzle about coloured light."));
    // "-platform" and the toolkit's other one-dash options must not read as letters such as -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A file to open, as File > Open does."),
                                 QStringLiteral("[file]"));
}

// --help and --version answer before the widget application exists, so they need no display.
// Anything else waits for the second reading, once the toolkit has taken its own options.
void AnswerInformationOptions(int& argc, char** argv) {
    const QCoreApplication probe(argc, argv);
    QCommandLineParser parser;
    DescribeOptions(parser);
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) {
        parser.showVersion();
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        parser.showHelp();
    }
}

// The toolkit decodes the command line as UTF-8, which not every file name is: a name in another
// encoding would come back changed and be reported missing. Each file name's own bytes are found
// again among the arguments, which the toolkit has left in the same order.
std::vector<std::string> FileNames(const QStringList& files, int argc, char* argv[]) {
    std::vector<std::string> names;
    int next = 1;
    for (const QString& file : files) {
        std::string bytes = QFile::encodeName(file).toStdString();
        for (int i = next; i < argc; ++i) {
            if (QString::fromLocal8Bit(argv[i]) == file) {
                bytes = argv[i];
                next = i + 1;
                break;
            }
        }
        names.push_back(std::move(bytes));
    }
    return names;
}

QtMessageHandler g_pToolkitMessages = nullptr;  // the handler before the program's own

// When the connection to the X server breaks (the server ended or crashed), Qt's X11 plugin
// warns and ends the process with exit(1) from wherever it noticed; when Xlib notices first,
// Xlib's own handler adds two lines of its own before it does the same. The end is the same
// here, with one line that says why.
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("The X11 connection broke"))) {
        std::fputs("prismel: the connection to the display broke\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    if (g_pToolkitMessages) {
        g_pToolkitMessages(type, context, message);
    }
}

#ifdef Q_OS_UNIX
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

int g_nSignalPipe = -1;  // the pipe's writing end, for the handler

extern "C" void WriteSignalNumber(int number) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    (void)!::write(g_nSignalPipe, &byte, 1);
    errno = saved;
}

class CEndingSignals {
public:
    explicit CEndingSignals(CPlatform& platform) {
        if (::pipe(m_pipe.data()) != 0) {
            return;  // the signals keep their default action
        }
        for (const int fd : m_pipe) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        g_nSignalPipe = m_pipe[1];
        m_pNotifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
        QObject::connect(m_pNotifier.get(), &QSocketNotifier::activated, [this, &platform] { Read(platform); });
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
    ~CEndingSignals() {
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
    CEndingSignals(const CEndingSignals&) = delete;
    CEndingSignals& operator=(const CEndingSignals&) = delete;

    // The number of the signal that ended the program, if one did.
    std::optional<int> Received() const { return m_received; }

private:
    void Read(CPlatform& platform) {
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
            // Before the message loop runs (a box during start-up) Quit keeps the status for
            // it; exit ends the loops running now.
            QCoreApplication::exit(128 + byte);
            platform.Quit(128 + byte);
        }
    }

    std::array<int, 2> m_pipe{-1, -1};
    std::unique_ptr<QSocketNotifier> m_pNotifier;
    std::vector<std::pair<int, struct sigaction>> m_previous;
    std::optional<int> m_received;
};
#endif

}  // namespace

int QtProgramMain(int argc, char* argv[], CWinApp& app) {
    QCoreApplication::setApplicationVersion(QString::fromStdString(AfxProductVersion()));
    AnswerInformationOptions(argc, argv);

    // Whole-number pixel ratios only: the board's pictures exist at 1x, 2x and 3x, drawn for each,
    // and a fractional ratio (1.25, 1.5) would have the toolkit rescale them unevenly.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    const QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.prismel.Prismel"));
    // The program ends when the application says so (Quit), not when Qt sees no window open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("prismel: give at most one file to open\n", stderr);
        return EXIT_FAILURE;
    }
    app.SetCommandLine(FileNames(files, argc, argv));

    CQtPlatform platform;
    AfxSetPlatform(&platform);
    g_pToolkitMessages = qInstallMessageHandler(OnToolkitMessage);
#ifdef Q_OS_UNIX
    CEndingSignals endingSignals(platform);
#endif
    int status = AfxWinMain(app);
    // The application's windows are gone; anything that asks for the platform now is a fault.
    AfxSetPlatform(nullptr);
    qInstallMessageHandler(g_pToolkitMessages);
#ifdef Q_OS_UNIX
    // Ended by a signal, but in good order: the shells' convention for such an end.
    if (const std::optional<int> signal = endingSignals.Received()) {
        status = 128 + *signal;
    }
#endif
    return status;
}
