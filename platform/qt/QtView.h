// The view's window: it shows the view's pixel surface and reports the mouse and its own size.
#pragma once

#include <QPointer>
#include <QWidget>

#include "framework/Platform.h"

class CQtViewWidget final : public QWidget {
    Q_OBJECT
public:
    CQtViewWidget(CViewEvents& events, QWidget* parent);

    // After this the widget tells the view nothing more: the view is going.
    void Detach() { m_pEvents = nullptr; }
    // Device pixels per view pixel, whole: the surface is drawn for a whole ratio.
    int Ratio() const;
    // The size the frame fits the window around; the view asks for it through the frame.
    void SetWantedSize(QSize size);
    QSize sizeHint() const override { return m_wanted; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CPoint PointOf(const QMouseEvent* event) const;
    void ReportSize();

    CViewEvents* m_pEvents;
    QSize m_wanted;
    int m_nReportedRatio = 0;
};

class CQtView final : public CViewPeer {
public:
    explicit CQtView(CQtViewWidget* widget) : m_pWidget(widget) {}
    ~CQtView() override;
    CQtView(const CQtView&) = delete;
    CQtView& operator=(const CQtView&) = delete;

    CSize GetClientSize() const override;
    int GetDevicePixelRatio() const override;
    void Present(const CRect& rect) override;

    // Null once the frame's window has taken the widget with it.
    CQtViewWidget* Widget() const { return m_pWidget; }

private:
    QPointer<CQtViewWidget> m_pWidget;
};
