// The controls of a dialog template that Qt has no exact match for: static text that keeps the
// text it was given, group boxes drawn through their title, spinner scroll bars, and pictures
// of the program's resources.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QString>

#include "framework/DialogTemplate.h"

class CStaticText final : public QLabel {
    Q_OBJECT
public:
    // noPrefix: show '&' as it stands (SS_NOPREFIX); otherwise "&x" shows as "x", "&&" as "&".
    CStaticText(bool noPrefix, Qt::Alignment alignment, QWidget* parent);

    void SetWindowText(const QString& text);
    const QString& WindowText() const { return m_strText; }  // as set, before '&' processing

private:
    bool m_bNoPrefix;
    QString m_strText;
};

// A group box drawn as the templates expect it: an etched frame whose top line runs through the
// middle of the title. (Some styles put the frame below the title, where it would cut through
// the controls a template places just under the title.) Clicks pass through to the controls
// inside, even to those beneath it in the stacking order.
class CGroupBox final : public QGroupBox {
    Q_OBJECT
public:
    CGroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A scroll-bar control. The program never gives it a range, so it keeps one of its own, with the
// thumb always in the middle: neither arrow ever greys out and every press of one is reported.
// In a style that draws scroll bars without arrow buttons it takes Fusion, which has them.
class CScrollBarCtrl final : public QScrollBar {
    Q_OBJECT
public:
    CScrollBarCtrl(Qt::Orientation orientation, QWidget* parent);

signals:
    // One user action: SB_LINEUP for the upper (left) arrow, SB_LINEDOWN for the lower (right)
    // one, the other SB_ codes for page steps and the thumb, and SB_ENDSCROLL at every release.
    void Scrolled(UINT code, UINT position);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool HasArrows() const;
    void OnAction(int action);
};

// A static picture control at the top left of rect showing icon or bitmap resource id (control
// kind Icon or Bitmap) drawn for parent's screen. It takes the picture's own size, as such
// controls do; without the picture it keeps rect's size and shows nothing.
QLabel* CreateStaticPicture(ControlKind kind, UINT id, const QRect& rect, QWidget* parent);
