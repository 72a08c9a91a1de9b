// Presenting the view's surface, and its mouse and size events.
#include "platform/qt/QtView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

QColor BackgroundColour() { return QColor::fromRgb(CPixelSurface::Background); }

// The surface as an image, without copying it: its pixels are already Qt's 32-bit RGB.
QImage SurfaceImage(const CPixelSurface& surface) {
    const int ratio = surface.Ratio();
    return QImage(reinterpret_cast<const uchar*>(surface.Data()), surface.Width() * ratio,
                  surface.Height() * ratio, static_cast<qsizetype>(surface.Stride()) * 4,
                  QImage::Format_RGB32);
}

}  // namespace

CQtViewWidget::CQtViewWidget(CViewEvents& events, QWidget* parent) : QWidget(parent), m_pEvents(&events) {
    // Every paint covers the whole of what it repaints, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int CQtViewWidget::Ratio() const { return std::max(1, static_cast<int>(std::lround(devicePixelRatioF()))); }

void CQtViewWidget::SetWantedSize(QSize size) {
    m_wanted = size;
    updateGeometry();
}

bool CQtViewWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A move to another screen can change the ratio without changing the size.
    if (event->type() == QEvent::ScreenChangeInternal && Ratio() != m_nReportedRatio) {
        ReportSize();
    }
    return handled;
}

void CQtViewWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QRegion uncovered = event->region();
    if (m_pEvents) {
        const CPixelSurface& surface = m_pEvents->Pixels();
        const QRect drawn = event->rect() & QRect(0, 0, surface.Width(), surface.Height());
        if (!drawn.isEmpty() && surface.Data()) {
            const int ratio = surface.Ratio();
            painter.drawImage(drawn, SurfaceImage(surface),
                              QRect(drawn.x() * ratio, drawn.y() * ratio, drawn.width() * ratio,
                                    drawn.height() * ratio));
            uncovered -= drawn;
        }
    }
    // Only while the surface lags behind a larger window: the board's grey, never garbage.
    for (const QRect& rect : uncovered) {
        painter.fillRect(rect, BackgroundColour());
    }
}

void CQtViewWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReportSize();
}

void CQtViewWidget::ReportSize() {
    m_nReportedRatio = Ratio();
    if (m_pEvents) {
        m_pEvents->OnSize();
    }
}

// The view pixel under the cursor. On a screen of more than one device pixel per view pixel the
// cursor can lie between view pixels; it belongs to the view pixel it lies in, the one drawn
// there. Qt rounds a widget's event position to the nearest view pixel, so the position is taken
// from the window's, which it leaves exact, whenever the two agree to within that rounding.
CPoint CQtViewWidget::PointOf(const QMouseEvent* event) const {
    QPointF at = event->position();
    const QPointF exact = mapFrom(window(), event->scenePosition());
    if (std::abs(exact.x() - at.x()) <= 0.5 && std::abs(exact.y() - at.y()) <= 0.5) {
        at = exact;
    }
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

void CQtViewWidget::mousePressEvent(QMouseEvent* event) {
    if (!m_pEvents) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pEvents->OnMouseDown(MouseButton::Left, PointOf(event));
    } else if (event->button() == Qt::RightButton) {
        m_pEvents->OnMouseDown(MouseButton::Right, PointOf(event));
    }
}

void CQtViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pEvents) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        m_pEvents->OnMouseUp(MouseButton::Left, PointOf(event));
    } else if (event->button() == Qt::RightButton) {
        m_pEvents->OnMouseUp(MouseButton::Right, PointOf(event));
    }
}

// The second press of a double click is no click of its own: Qt's default would report it as
// another press. Its release still comes, as every release does.
void CQtViewWidget::mouseDoubleClickEvent(QMouseEvent*) {}

CQtView::~CQtView() {
    if (m_pWidget) {
        m_pWidget->Detach();
        delete m_pWidget.data();
    }
}

CSize CQtView::GetClientSize() const {
    return m_pWidget ? CSize{m_pWidget->width(), m_pWidget->height()} : CSize{};
}

int CQtView::GetDevicePixelRatio() const { return m_pWidget ? m_pWidget->Ratio() : 1; }

void CQtView::Present(const CRect& rect) {
    if (m_pWidget && !rect.IsEmpty()) {
        m_pWidget->repaint(rect.left, rect.top, rect.Width(), rect.Height());
    }
}
