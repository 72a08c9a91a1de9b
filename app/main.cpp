// The program's entry point: the command line, the widget application and the one application
// object, which lives here so that tests can make application objects of their own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include "app/PrismelApp.h"
#include "framework/MessageBox.h"
#include "framework/QtSeams.h"

CPrismelApp theApp;

namespace {

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral("A puzzle about coloured light."));
    // "-platform" and the toolkit's other one-dash options must not read as letters such as -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A file to open, as File > Open does."),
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

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationVersion(QString::fromStdString(AfxProductVersion()));
    AnswerInformationOptions(argc, argv);

    const QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.prismel.Prismel"));
    QCommandLineParser parser;
    DescribeOptions(parser);
    parser.process(QCoreApplication::arguments());
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("prismel: give at most one file to open\n", stderr);
        return EXIT_FAILURE;
    }
    std::vector<std::string> arguments;
    for (const QString& file : files) {
        arguments.push_back(QFile::encodeName(file).toStdString());
    }
    theApp.SetCommandLine(std::move(arguments));

    SetMessageBoxHandler(ShowModalMessageBox);
    return AfxWinMain(theApp);
}
