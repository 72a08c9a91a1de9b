// Refusing the states that would give a window of one size another size.
#include "platform/qt/QtOneSize.h"

#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <utility>

namespace {

// Hides the watched window when the window system has given it a sizing state.
class CRemakeOnSizingState final : public QObject {
public:
    bool TakeRemade() { return std::exchange(m_bRemade, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && LeaveSizingStates(*window, *event) && event->spontaneous() && window->isVisible()) {
            m_bRemade = true;
            window->hide();
        }
        return false;
    }

private:
    bool m_bRemade = false;
};

}  // namespace

bool LeaveSizingStates(QWidget& window, const QEvent& event) {
    constexpr Qt::WindowStates sizing = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event.type() != QEvent::WindowStateChange || !(window.windowState() & sizing)) {
        return false;
    }
    window.setWindowState(window.windowState() & ~sizing);
    window.resize(window.minimumSize());  // the one size it has, which a window system may have overridden
    return true;
}

int ExecOneSize(QDialog& window) {
    CRemakeOnSizingState remake;
    window.installEventFilter(&remake);
    int result = window.exec();
    while (remake.TakeRemade()) {
        result = window.exec();
    }
    window.removeEventFilter(&remake);
    return result;
}
