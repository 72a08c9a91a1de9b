// The static controls of a dialog template: text that keeps the text it was given (with or
// without '&' mnemonic processing), group boxes, and pictures loaded from the Qt resources.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QString>

class CStaticText : public QLabel {
    Q_OBJECT
public:
    // noPrefix: show '&' as it stands (SS_NOPREFIX); otherwise "&x" shows as "x", "&&" as "&".
    CStaticText(bool noPrefix, Qt::Alignment alignment, QWidget* parent);

    void SetWindowText(const QString& text);
    const QString& WindowText() const { return m_text; }  // as set, before '&' processing

private:
    bool m_bNoPrefix;
    QString m_text;
};

// A group box drawn as the templates expect it: an etched frame whose top line runs through the
// middle of the title. (Some styles put the frame below the title, where it would cut through
// the controls a template places just under the title.) Clicks pass through to the controls
// inside, even to those beneath it in the stacking order.
class CGroupBox : public QGroupBox {
    Q_OBJECT
public:
    CGroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The picture at resource path, in the variant drawn for devicePixelRatio (path@2x.png, @3x)
// when there is one, else the plain one. Null when the picture does not exist.
QPixmap LoadPicture(const QString& path, qreal devicePixelRatio);

// A static picture control at the top left of rect. It takes the picture's own size, as such
// controls do; without the picture it keeps rect's size and draws nothing.
QLabel* CreateStaticPicture(const QString& path, const QRect& rect, QWidget* parent);
