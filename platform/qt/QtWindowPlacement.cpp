// Placing windows on the screen.
#include "platform/qt/QtWindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QMargins WindowFrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect AvailableArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? screen->availableGeometry() : QRect();
}

QPoint KeptInside(const QRect& frame, const QRect& area) {
    QPoint at = frame.topLeft();
    if (area.isEmpty()) {
        return at;
    }
    if (at.x() + frame.width() > area.x() + area.width()) {
        at.setX(area.x() + area.width() - frame.width());
    }
    if (at.y() + frame.height() > area.y() + area.height()) {
        at.setY(area.y() + area.height() - frame.height());
    }
    at.setX(std::max(at.x(), area.x()));
    at.setY(std::max(at.y(), area.y()));
    return at;
}

QPoint CentredPosition(QSize size, const QWidget* owner, const QWidget& window) {
    // The window's own frame is not known until the window manager has drawn it, but it draws
    // one like the owner's: the title bar and the borders are what count.
    const QMargins margins = owner ? WindowFrameMargins(*owner) : QMargins();
    const QRect area = AvailableArea(owner ? *owner : window);
    QRect frame(QPoint(), size.grownBy(margins));
    const QRect over = owner ? owner->frameGeometry() : area;
    frame.moveTopLeft(over.topLeft() +
                      QPoint((over.width() - frame.width()) / 2, (over.height() - frame.height()) / 2));
    return KeptInside(frame, area);
}
