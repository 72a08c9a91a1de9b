// The parts of the toolkit's file dialog that a player types into and reads, for widget tests.
#pragma once

#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

inline QLineEdit* FileNameEdit(QWidget* dialog) { return dialog->findChild<QLineEdit*>("fileNameEdit"); }

inline QString FilterLabel(QWidget* dialog) {
    const auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
    return combo ? combo->currentText() : QString();
}

// Types path into the dialog's name field and presses Enter, as a player does.
inline void ChooseFile(QWidget* dialog, const std::string& path) {
    QLineEdit* edit = FileNameEdit(dialog);
    ASSERT_NE(edit, nullptr);
    edit->setText(QString::fromStdString(path));
    QTest::keyClick(edit, Qt::Key_Return);
}
