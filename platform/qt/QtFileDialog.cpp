// Prompting for a file name with the toolkit's own file dialog.
#include "platform/qt/QtFileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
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

// Whether window is one of the dialog's own: a pop-up it made for one of its parts.
bool BelongsTo(const QWidget* window, const QFileDialog& dialog) {
    for (const QWidget* part = window->parentWidget(); part; part = part->parentWidget()) {
        if (part == &dialog) {
            return true;
        }
    }
    return false;
}

// Ends every window the dialog made besides itself. The completion list of its name field, the
// list of a combo box or a menu are windows of their own: hiding the dialog leaves them on
// screen, taking every key and the next click, and a kept dialog would show them again.
void HideOwnWindows(QFileDialog& dialog) {
    for (const QCompleter* completer : dialog.findChildren<QCompleter*>()) {
        completer->popup()->hide();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &dialog && window->isVisible() && BelongsTo(window, dialog)) {
            window->hide();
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
    const bool accepted = dialog.exec() == QDialog::Accepted;
    HideOwnWindows(dialog);
    if (!accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
}
