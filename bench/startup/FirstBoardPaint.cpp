// Start-up of the real program as far as its first painted board: the program's own start
// (command line, widget application, application object, template, frame, view), with an event
// filter that ends the message loop once the board view has painted, as the bare window does.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "app/PrismelApp.h"
#include "app/ProgramMain.h"
#include "view/PrismelView.h"

CPrismelApp theApp;

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_bSeen && event->type() == QEvent::Paint && dynamic_cast<CPrismelView*>(watched)) {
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

int main(int argc, char* argv[]) { return PrismelMain(argc, argv, theApp); }
