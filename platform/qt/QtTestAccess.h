// The widgets behind the Qt backend's peers, for tests that drive and examine the real windows.
#pragma once

class CDialogPeer;
class CFramePeer;
class CPlatform;
class CViewPeer;
class QDialog;
class QFileDialog;
class QLabel;
class QMainWindow;
class QWidget;

// Each returns null for a peer of another platform or one whose window is gone.
QMainWindow* QtFrameWidget(CFramePeer* frame);
// Status pane index of the frame; null when there is no such pane.
QLabel* QtStatusPane(CFramePeer* frame, int index);
QWidget* QtViewWidget(CViewPeer* view);
QDialog* QtDialogWidget(CDialogPeer* dialog);
// The dialog's control id, the first in template order when several share it.
QWidget* QtDialogItem(CDialogPeer* dialog, int id);
// The one file dialog the platform reuses; null before its first prompt.
QFileDialog* QtFileDialogWidget(CPlatform& platform);
