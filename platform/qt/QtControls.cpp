// Static text, group boxes, spinner scroll bars and pictures in dialogs.
#include "platform/qt/QtControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <qdrawutil.h>

#include "framework/FrameworkIds.h"
#include "platform/qt/QtPictures.h"

namespace {

// "&x" -> "x", "&&" -> "&": what a static without SS_NOPREFIX shows. The mnemonic's underline
// is left out; desktops hide it until Alt is held, and a static never takes the focus anyway.
QString WithoutPrefixes(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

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

CStaticText::CStaticText(bool noPrefix, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent), m_bNoPrefix(noPrefix) {
    setTextFormat(Qt::PlainText);  // never read markup out of a number or a credit line
    setAlignment(alignment | Qt::AlignTop);
    setWordWrap(true);
}

void CStaticText::SetWindowText(const QString& text) {
    m_strText = text;
    setText(m_bNoPrefix ? text : WithoutPrefixes(text));
}

CGroupBox::CGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height() / 2;
    qDrawShadeRect(&painter, QRect(0, line, width(), height() - line), palette(), true, 1, 0);
    if (title().isEmpty()) {
        return;
    }
    // The title stands one average character in, on the window's colour, breaking the line.
    const int pad = 2;
    const QSize text = metrics.size(Qt::TextShowMnemonic, title());
    const QRect titleRect(metrics.averageCharWidth() - pad, 0, text.width() + 2 * pad, metrics.height());
    painter.fillRect(titleRect, palette().window());
    style()->drawItemText(&painter, titleRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

CScrollBarCtrl::CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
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
    return !arrow(QStyle::SC_ScrollBarSubLine).isEmpty() && !arrow(QStyle::SC_ScrollBarAddLine).isEmpty();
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

QLabel* CreateStaticPicture(ControlKind kind, UINT id, const QRect& rect, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    const QPixmap picture = LoadScreenPicture(kind == ControlKind::Icon ? PictureKind::Icon : PictureKind::Bitmap,
                                              id, parent->devicePixelRatioF());
    if (!picture.isNull()) {
        label->setPixmap(picture);
        label->resize(picture.deviceIndependentSize().toSize());
    }
    return label;
}
