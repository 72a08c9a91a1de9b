// The command line, the widget application and the platform the application runs on.
#include "platform/qt/QtProgramMain.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include "framework/Resources.h"
#include "framework/WinApp.h"
#include "platform/qt/QtEnding.h"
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
    const CQtEnding ending;
    const int status = AfxWinMain(app);
    // The application's windows are gone; anything that asks for the platform now is a fault.
    AfxSetPlatform(nullptr);
    return ending.Status(status);
}
