// Scroll bars in dialogs: the control a template creates, which reports each user action as a
// scroll code, and the object a dialog member attaches to it, which receives those codes as the
// reflected notification VScroll.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QScrollBar>

#include "CmdTarget.h"
#include "FrameworkIds.h"

class CDialog;

// A scroll-bar control. The program never gives it a range, so it keeps one of its own, with the
// thumb always in the middle: neither arrow ever greys out and every press of one is reported.
// In a style that draws scroll bars without arrow buttons it takes Fusion, which has them.
class CScrollBarCtrl : public QScrollBar {
    Q_OBJECT
public:
    CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent);

signals:
    // One user action: SB_LINEUP for the upper (left) arrow, SB_LINEDOWN for the lower (right)
    // one, the other SB_ codes for page steps, the thumb, and the end of every press.
    void Scrolled(UINT code, UINT position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HasArrows() const;
    void OnAction(int action);
};

// The object side of a scroll bar, a dialog member. DDX_Control attaches it to its control.
class CScrollBar : public CCmdTarget {
public:
    CScrollBar() = default;
    CScrollBar(const CScrollBar&) = delete;
    CScrollBar& operator=(const CScrollBar&) = delete;
    ~CScrollBar() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass; }
    static const CRuntimeClass RuntimeClass;

    // Attaches to control (once; attaching again to the same control changes nothing).
    void Attach(CScrollBarCtrl* control);
    CScrollBarCtrl* GetControl() const { return m_pControl; }
    CDialog* GetParent() const;  // the dialog holding the control; null when unattached

    // The notification of a vertical bar, reflected to its object. The base ignores it.
    virtual void VScroll(UINT nSBCode, UINT nPos);

private:
    QPointer<CScrollBarCtrl> m_pControl;
    QMetaObject::Connection m_connection;
};
