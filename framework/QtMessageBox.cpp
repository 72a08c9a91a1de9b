// The modal message box.
#include <QMessageBox>

#include "FrameWnd.h"
#include "FrameworkIds.h"
#include "QtSeams.h"
#include "Resources.h"
#include "WinApp.h"

int ShowModalMessageBox(const std::string& text, UINT) {
    const CWinApp* app = AfxGetApp();
    const std::string caption = app ? app->GetAppName() : AfxLoadString(AFX_IDS_APP_TITLE);
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, AfxGetMainWnd());
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}
