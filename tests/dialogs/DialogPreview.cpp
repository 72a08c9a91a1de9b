// Opens one of the program's dialogs for a look at it:
//   dialog_preview about|board|marbles [seconds [pictures.rcc]]
// The dialog ends by itself after the given time (default 5 s). A compiled resource file, when
// given, supplies pictures the program does not have yet.
#include <QApplication>
#include <QResource>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "app/AboutBox.h"
#include "dialogs/MarbleSetupDialog.h"
#include "dialogs/RowColumnDialog.h"
#include "platform/qt/QtPlatform.h"

namespace {

std::unique_ptr<CDialog> MakeDialog(const char* name) {
    if (std::strcmp(name, "about") == 0) {
        return std::make_unique<CAboutBox>();
    }
    if (std::strcmp(name, "board") == 0) {
        auto dialog = std::make_unique<CRowColumnDialog>();
        dialog->m_strColumns = "8";
        dialog->m_strRows = "8";
        return dialog;
    }
    if (std::strcmp(name, "marbles") == 0) {
        auto dialog = std::make_unique<CMarbleSetupDialog>();
        for (int kind = 0; kind < 8; ++kind) {
            dialog->CountText(kind).Format("%d", kind);
        }
        return dialog;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // Whole-number pixel ratios, as the program has them, so that its pictures look as they will.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv);
    CQtPlatform platform;
    AfxSetPlatform(&platform);
    if (argc > 3 && !QResource::registerResource(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "cannot load %s\n", argv[3]);
        return 2;
    }
    std::unique_ptr<CDialog> dialog = MakeDialog(argc > 1 ? argv[1] : "");
    if (!dialog) {
        std::fprintf(stderr, "usage: dialog_preview about|board|marbles [seconds [file.rcc]]\n");
        return 2;
    }
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 5;
    QTimer::singleShot(seconds * 1000, &app, [&] { dialog->EndDialog(IDCANCEL); });
    // The Qt platform runs the dialog before DoModal returns: the task has finished.
    const int result = dialog->DoModal().Result();
    std::printf("%s\n", result == IDOK ? "IDOK" : "IDCANCEL");
    dialog.reset();
    AfxSetPlatform(nullptr);
    return 0;
}
