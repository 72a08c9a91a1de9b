// Scroll-bar controls and the objects attached to them.
#include "ScrollBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include "Dialog.h"
#include "FrameworkIds.h"

namespace {

// The hidden range: wide enough that both arrows and both page areas always move the thumb.
constexpr int HiddenMinimum = 0;
constexpr int HiddenMiddle = 1;
constexpr int HiddenMaximum = 2;

UINT ScrollCode(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return SB_LINEUP;
    case QAbstractSlider::SliderSingleStepAdd: return SB_LINEDOWN;
    case QAbstractSlider::SliderPageStepSub: return SB_PAGEUP;
    case QAbstractSlider::SliderPageStepAdd: return SB_PAGEDOWN;
    case QAbstractSlider::SliderToMinimum: return SB_TOP;
    case QAbstractSlider::SliderToMaximum: return SB_BOTTOM;
    default: return SB_THUMBTRACK;  // SliderMove: the thumb dragged, or the wheel
    }
}

// Fusion draws both arrow buttons even on a bar as small as a spinner. Made once per
// application object, which owns it.
QStyle* ArrowStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        style->setParent(qApp);
    }
    return style;
}

}  // namespace

CScrollBarCtrl::CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setRange(HiddenMinimum, HiddenMaximum);
    setPageStep(1);
    setSingleStep(1);
    setValue(HiddenMiddle);
    setFocusPolicy(Qt::NoFocus);
    // Qt's menu of scroll positions means nothing on a bar whose position means nothing.
    setContextMenuPolicy(Qt::NoContextMenu);
    if (!HasArrows()) {
        setStyle(ArrowStyle());
    }
    connect(this, &QAbstractSlider::actionTriggered, this, &CScrollBarCtrl::OnAction);
    connect(this, &QAbstractSlider::sliderReleased, this,
            [this] { emit Scrolled(SB_THUMBPOSITION, static_cast<UINT>(sliderPosition())); });
}

bool CScrollBarCtrl::HasArrows() const {
    // Some styles give scroll bars no arrow buttons; a spinner is nothing without them. Asked
    // of a bar of a spinner's size (about 10 x 21 dialog units).
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.rect = orientation() == Qt::Vertical ? QRect(0, 0, 15, 34) : QRect(0, 0, 34, 15);
    const auto arrow = [&](QStyle::SubControl part) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    };
    return !arrow(QStyle::SC_ScrollBarSubLine).isEmpty() &&
           !arrow(QStyle::SC_ScrollBarAddLine).isEmpty();
}

void CScrollBarCtrl::OnAction(int action) {
    const auto position = static_cast<UINT>(sliderPosition());
    // Back to the middle before the action takes effect, so that the bar never reaches an end.
    setSliderPosition(HiddenMiddle);
    emit Scrolled(ScrollCode(action), position);
}

void CScrollBarCtrl::mouseReleaseEvent(QMouseEvent* event) {
    QScrollBar::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit Scrolled(SB_ENDSCROLL, static_cast<UINT>(sliderPosition()));
    }
}

const CRuntimeClass CScrollBar::RuntimeClass{"CScrollBar", &CObject::RuntimeClass, nullptr};

CScrollBar::~CScrollBar() { QObject::disconnect(m_connection); }

void CScrollBar::Attach(CScrollBarCtrl* control) {
    if (control == m_pControl) {
        return;
    }
    QObject::disconnect(m_connection);
    m_pControl = control;
    if (control && control->orientation() == Qt::Vertical) {
        m_connection =
            QObject::connect(control, &CScrollBarCtrl::Scrolled, control,
                             [this](UINT code, UINT position) { VScroll(code, position); });
    }
}

CDialog* CScrollBar::GetParent() const {
    return m_pControl ? qobject_cast<CDialog*>(m_pControl->parentWidget()) : nullptr;
}

void CScrollBar::VScroll(UINT, UINT) {}
