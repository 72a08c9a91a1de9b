// The file dialog behind Open and Save As: one toolkit dialog, kept and reused for every prompt.
#pragma once

#include <QFileDialog>
#include <QPointer>
#include <optional>
#include <string>

#include "framework/FileDialog.h"

class QWidget;

class CQtFileDialog {
public:
    CQtFileDialog() = default;
    ~CQtFileDialog();
    CQtFileDialog(const CQtFileDialog&) = delete;
    CQtFileDialog& operator=(const CQtFileDialog&) = delete;

    // Asks modally over owner (may be null); the chosen path in the file system's own bytes, or
    // nothing when the player cancels.
    std::optional<std::string> Prompt(QWidget* owner, const FileDialogRequest& request);

    // The dialog as the last prompt left it; null before the first.
    QFileDialog* Dialog() const { return m_pDialog; }

private:
    QFileDialog& DialogOver(QWidget* owner);

    // Made at the first prompt and reused for every later one: Qt 6.4's dialog was found to keep
    // some 20 KB behind for every one made, and one dialog keeps the program's memory flat
    // however often the player opens and saves.
    QPointer<QFileDialog> m_pDialog;
};
