// Mouse input on Qt windows for tests.
#include "tests/support/QtInput.h"

#include <QStyleOptionSlider>
#include <QTest>

namespace {

void MouseAt(QTest::MouseAction action, QWidget* widget, QPoint point) {
    QWidget* window = widget->window();
    QTest::mouseEvent(action, window->windowHandle(), Qt::LeftButton, {}, widget->mapTo(window, point));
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
