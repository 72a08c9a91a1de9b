// Finding the widgets behind the peers.
#include "platform/qt/QtTestAccess.h"

#include <QFileDialog>
#include <QLabel>

#include "platform/qt/QtDialog.h"
#include "platform/qt/QtFrame.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtView.h"

QMainWindow* QtFrameWidget(CFramePeer* frame) {
    auto* qtFrame = dynamic_cast<CQtFrame*>(frame);
    return qtFrame ? qtFrame->Window() : nullptr;
}

QLabel* QtStatusPane(CFramePeer* frame, int index) {
    auto* qtFrame = dynamic_cast<CQtFrame*>(frame);
    return qtFrame && qtFrame->Window() ? qtFrame->StatusPanes().Pane(index) : nullptr;
}

QWidget* QtViewWidget(CViewPeer* view) {
    auto* qtView = dynamic_cast<CQtView*>(view);
    return qtView ? qtView->Widget() : nullptr;
}

QDialog* QtDialogWidget(CDialogPeer* dialog) {
    auto* qtDialog = dynamic_cast<CQtDialog*>(dialog);
    return qtDialog ? qtDialog->Window() : nullptr;
}

QWidget* QtDialogItem(CDialogPeer* dialog, int id) {
    auto* qtDialog = dynamic_cast<CQtDialog*>(dialog);
    return qtDialog && qtDialog->Window() ? qtDialog->Window()->Item(id) : nullptr;
}

QFileDialog* QtFileDialogWidget(CPlatform& platform) {
    auto* qtPlatform = dynamic_cast<CQtPlatform*>(&platform);
    return qtPlatform ? qtPlatform->FileDialog().Dialog() : nullptr;
}
