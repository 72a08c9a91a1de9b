// Prompting for a file name with the toolkit's own file dialog.
#include "platform/qt/QtFileDialog.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QSettings>

namespace {

// The toolkit's dialog keeps its last folder, its history and its layout in a user settings file
// of its own. This program keeps nothing between runs and writes no file the player did not name,
// so user settings are pointed at a folder that can never exist; the program has none of its own.
// (On Windows they are the per-user profile in the registry, which the toolkit may keep.)
void KeepNoDialogSettings() {
#ifndef Q_OS_WIN
    static const bool done = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
        return true;
    }();
    (void)done;
#endif
}

// What the last prompt left selected and typed. Qt offers no call to clear a name once given,
// so its own name field and lists are found by what they are.
void ClearSelection(QFileDialog& dialog) {
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->clear();
    }
    for (QAbstractItemView* list : dialog.findChildren<QAbstractItemView*>()) {
        if (QItemSelectionModel* selection = list->selectionModel()) {
            selection->clear();
        }
    }
}

}  // namespace

CQtFileDialog::~CQtFileDialog() { delete m_pDialog.data(); }

QFileDialog& CQtFileDialog::DialogOver(QWidget* owner) {
    if (!m_pDialog) {
        KeepNoDialogSettings();
        m_pDialog = new QFileDialog(owner);
        // The toolkit's own dialog on every desktop: the title and the filter read as given.
        m_pDialog->setOption(QFileDialog::DontUseNativeDialog);
        // "*.*" would list only names with a dot here. Show the label alone; the pattern that
        // follows it, and that the dialog uses, matches every file.
        m_pDialog->setOption(QFileDialog::HideNameFilterDetails);
    } else if (m_pDialog->parentWidget() != owner) {
        m_pDialog->setParent(owner, m_pDialog->windowFlags());
    }
    return *m_pDialog;
}

std::optional<std::string> CQtFileDialog::Prompt(QWidget* owner, const FileDialogRequest& request) {
    QFileDialog& dialog = DialogOver(owner);
    dialog.setWindowTitle(QString::fromStdString(request.title));
    dialog.setNameFilter(QString::fromStdString(request.filterLabel) + QStringLiteral(" (*)"));
    if (request.open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        // The dialog asks before it replaces an existing file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    ClearSelection(dialog);
    if (!request.proposedName.empty()) {
        dialog.selectFile(QFile::decodeName(QByteArray::fromStdString(request.proposedName)));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}
