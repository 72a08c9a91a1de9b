// Start-up of the real program as far as its first painted board: the program's own start
// (command line, widget application, platform, application object, template, frame, view), with
// an event filter that ends the message loop once the board view has painted, as the bare window
// does.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/PrismelApp.h"
#include "framework/FrameWnd.h"
#include "framework/View.h"
#include "platform/qt/QtProgramMain.h"
#include "platform/qt/QtTestAccess.h"

namespace {

// The widget that shows the main frame's view; null before there is one.
QWidget* BoardWidget() {
    const CFrameWnd* frame = AfxGetMainWnd();
    const CView* view = frame ? frame->GetActiveView() : nullptr;
    return view ? QtViewWidget(view->GetPeer()) : nullptr;
}

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_bSeen && event->type() == QEvent::Paint && watched == BoardWidget()) {
            m_bSeen = true;
            QTimer::singleShot(0, qApp, &QApplication::quit);
        }
        return false;
    }

private:
    bool m_bSeen = false;
};

// Runs whenever an application object of the toolkit is made; only the widget application
// paints, so the filter on an earlier one never fires.
void WatchForTheBoard() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaint(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForTheBoard)

int main(int argc, char* argv[]) {
    // On main's stack, as the program's own main has it: its windows go while the toolkit runs.
    CPrismelApp app;
    return QtProgramMain(argc, argv, app);
}
