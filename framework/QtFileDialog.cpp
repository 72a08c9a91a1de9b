// The file dialog behind the framework's Open and Save As.
#include <QFile>
#include <QFileDialog>

#include "FrameWnd.h"
#include "QtSeams.h"
#include "WinApp.h"

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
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
