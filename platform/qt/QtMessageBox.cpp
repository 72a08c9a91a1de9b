// The modal message box over QMessageBox.
#include "platform/qt/QtMessageBox.h"

#include <QMessageBox>

#include "framework/FrameworkIds.h"
#include "platform/qt/QtOneSize.h"

int ShowQtMessageBox(QWidget* owner, const std::string& caption, const std::string& text, UINT) {
    // The program's boxes only ever warn: every type shows the warning icon and OK.
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    ExecOneSize(box);
    return IDOK;
}
