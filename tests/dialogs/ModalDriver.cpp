// Driving modal dialogs in tests.
#include "ModalDriver.h"

#include <QApplication>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "framework/Dialog.h"

int RunModal(CDialog& dialog, const std::function<void()>& whileOpen, int timeoutMs) {
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        timedOut = true;
        dialog.EndDialog(IDCANCEL);
    });
    watchdog.start(timeoutMs);
    bool leftOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        whileOpen();
        if (dialog.isVisible() && !timedOut) {
            leftOpen = true;
            dialog.EndDialog(IDCANCEL);
        }
    });
    const int result = dialog.DoModal();
    watchdog.stop();
    EXPECT_FALSE(timedOut) << "the dialog was still open after " << timeoutMs << " ms";
    EXPECT_FALSE(leftOpen) << "the test's actions did not end the dialog";
    return result;
}

namespace {

void MouseAt(QTest::MouseAction action, QWidget* widget, QPoint point) {
    QWidget* window = widget->window();
    QTest::mouseEvent(action, window->windowHandle(), Qt::LeftButton, {},
                      widget->mapTo(window, point));
}

}  // namespace

void PressAt(QWidget* widget, QPoint point) { MouseAt(QTest::MousePress, widget, point); }
void ReleaseAt(QWidget* widget, QPoint point) { MouseAt(QTest::MouseRelease, widget, point); }

void ClickAt(QWidget* widget, QPoint point) {
    PressAt(widget, point);
    ReleaseAt(widget, point);
}

QPoint PartCentre(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    if (bar->orientation() == Qt::Horizontal) {
        option.state |= QStyle::State_Horizontal;
    }
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
}

void ClickArrow(QScrollBar* bar, QStyle::SubControl arrow, int times) {
    for (int i = 0; i < times; ++i) {
        ClickAt(bar, PartCentre(bar, arrow));
    }
}
