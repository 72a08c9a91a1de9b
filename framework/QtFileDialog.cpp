// The file dialog behind the framework's Open and Save As.
#include <QFile>
#include <QFileDialog>
#include <QSettings>

#include "FrameWnd.h"
#include "QtSeams.h"
#include "WinApp.h"

namespace {

// The toolkit's dialog keeps its last folder, its history and its layout in a user settings file
// of its own. This program keeps nothing between runs and writes no file the player did not name,
// so user settings are pointed at a folder that can never exist; the program has none of its own.
// (On Windows they are the per-user profile in the registry, which the framework may keep.)
void KeepNoDialogSettings() {
#ifndef Q_OS_WIN
    static const bool done = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)done;
#endif
}

}  // namespace

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
    KeepNoDialogSettings();
    QFileDialog dialog(AfxGetMainWnd(), QString::fromStdString(request.title));
    // The toolkit's own dialog on every desktop: the title and the filter read as given.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // "*.*" would list only names with a dot here. Show the label alone; the pattern that
    // follows it, and that the dialog uses, matches every file.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(QString::fromStdString(request.filterLabel) + " (*)");
    if (request.open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        // The dialog asks before it replaces an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!request.proposedName.empty()) {
        dialog.selectFile(QString::fromStdString(request.proposedName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}
