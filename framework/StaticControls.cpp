// Static text and picture controls.
#include "StaticControls.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>
#include <algorithm>
#include <cmath>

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

}  // namespace

CStaticText::CStaticText(bool noPrefix, Qt::Alignment alignment, QWidget* parent)
    : QLabel(parent), m_bNoPrefix(noPrefix) {
    setTextFormat(Qt::PlainText);  // never read markup out of a number or a credit line
    setAlignment(alignment | Qt::AlignTop);
    setWordWrap(true);
}

void CStaticText::SetWindowText(const QString& text) {
    m_text = text;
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
    const QRect titleRect(metrics.averageCharWidth() - pad, 0, text.width() + 2 * pad,
                          metrics.height());
    painter.fillRect(titleRect, palette().window());
    style()->drawItemText(&painter, titleRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

QPixmap LoadPicture(const QString& path, qreal devicePixelRatio) {
    const int scale = static_cast<int>(std::lround(devicePixelRatio));
    if (scale >= 2 && path.endsWith(QLatin1String(".png"))) {
        QString variant = path;
        variant.insert(variant.size() - 4, QStringLiteral("@%1x").arg(std::min(scale, 3)));
        QPixmap pixmap(variant);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(std::min(scale, 3));
            return pixmap;
        }
    }
    return QPixmap(path);
}

QLabel* CreateStaticPicture(const QString& path, const QRect& rect, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(rect);
    const QPixmap picture = LoadPicture(path, parent->devicePixelRatioF());
    if (!picture.isNull()) {
        label->setPixmap(picture);
        label->resize(picture.deviceIndependentSize().toSize());
    }
    return label;
}
