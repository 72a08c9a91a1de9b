// Memory across file prompts: the program's Open and Save As prompt (AfxPromptFileName, through
// the Qt platform's PromptFileName) opened over the main window and cancelled again and again, on
// Qt's offscreen platform. Reports how much the resident set and the heap in use grew between
// open 100 and open 1,100, against the goal of at most 1 MiB; the first hundred opens are left
// out, as the dialog's first showing and the toolkit's caches settle.
//   file_dialog_memory [--fresh]
// --fresh makes a new toolkit dialog for every prompt instead, as the backend once did: the
// figure to compare with. Exits 1 when the program's own prompt misses the goal.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QSettings>
#include <QTimer>

#include "app/PrismelApp.h"
#include "framework/FileDialog.h"
#include "framework/FrameWnd.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTestAccess.h"

namespace {

constexpr int SettledOpens = 100;
constexpr int MeasuredOpens = 1000;
constexpr double GoalMiB = 1.0;

struct Usage {
    long long residentBytes = 0;
    long long heapInUseBytes = 0;
};

Usage Measure() {
    Usage usage;
    long long pages = 0;
    long long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    usage.residentBytes = resident * ::sysconf(_SC_PAGESIZE);
    usage.heapInUseBytes = static_cast<long long>(mallinfo2().uordblks);
    return usage;
}

double MiB(long long bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// The baseline: the backend's prompt before it kept one dialog, made for the one prompt on the
// stack and gone after it, user settings and all set up as then.
std::optional<std::string> PromptWithAFreshDialog(bool open, const std::string& proposedName) {
    static const bool settingsNowhere = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)settingsNowhere;
    QFileDialog dialog(QtFrameWidget(AfxGetMainWnd()->GetPeer()), open ? QStringLiteral("Open") : QStringLiteral("Save As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QStringLiteral("All Files (*.*) (*)"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!proposedName.empty()) {
        dialog.selectFile(QString::fromStdString(proposedName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool fresh = argc > 1 && std::strcmp(argv[1], "--fresh") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    CQtPlatform platform;
    AfxSetPlatform(&platform);
    int status = EXIT_SUCCESS;
    {
        CPrismelApp app;
        if (!app.InitInstance()) {
            std::fputs("file_dialog_memory: the program did not start\n", stderr);
            return EXIT_FAILURE;
        }
        // The player's Escape, as soon as a prompt shows: rejecting is what Escape does.
        QTimer cancel;
        cancel.setInterval(0);
        QObject::connect(&cancel, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            }
        });
        cancel.start();

        Usage settled;
        int answered = 0;
        for (int opened = 1; opened <= SettledOpens + MeasuredOpens; ++opened) {
            // Open and Save As by turns, as a player alternates them.
            const bool open = opened % 2 == 1;
            const std::string proposedName = open ? "" : "Untitled";
            // The Qt platform answers before the prompt's call returns: the task has finished.
            const std::optional<std::string> chosen =
                fresh ? PromptWithAFreshDialog(open, proposedName) : AfxPromptFileName(open, proposedName).Result();
            answered += chosen ? 1 : 0;
            if (opened == SettledOpens) {
                settled = Measure();
            }
        }
        const Usage end = Measure();
        const double residentGrowth = MiB(end.residentBytes - settled.residentBytes);
        const double heapGrowth = MiB(end.heapInUseBytes - settled.heapInUseBytes);
        std::printf("File prompts opened and cancelled on %s, %s: %d opens, measured from open %d to open %d\n",
                    qPrintable(QGuiApplication::platformName()),
                    fresh ? "a fresh dialog for each (the old backend)" : "the program's own prompt",
                    SettledOpens + MeasuredOpens, SettledOpens, SettledOpens + MeasuredOpens);
        std::printf("resident set: %.1f MiB -> %.1f MiB, growth %+.3f MiB (%+.0f bytes an open)\n",
                    MiB(settled.residentBytes), MiB(end.residentBytes), residentGrowth,
                    static_cast<double>(end.residentBytes - settled.residentBytes) / MeasuredOpens);
        std::printf("heap in use (mallinfo2): %.1f MiB -> %.1f MiB, growth %+.3f MiB (%+.0f bytes an open)\n",
                    MiB(settled.heapInUseBytes), MiB(end.heapInUseBytes), heapGrowth,
                    static_cast<double>(end.heapInUseBytes - settled.heapInUseBytes) / MeasuredOpens);
        const bool met = residentGrowth <= GoalMiB && heapGrowth <= GoalMiB;
        std::printf("goal: at most %.0f MiB of growth: %s\n", GoalMiB, met ? "met" : "MISSED");
        if (answered != 0) {
            std::fprintf(stderr, "file_dialog_memory: %d prompts were not cancelled\n", answered);
            status = EXIT_FAILURE;
        } else if (!met && !fresh) {
            status = EXIT_FAILURE;
        }
    }
    AfxSetPlatform(nullptr);
    return status;
}
