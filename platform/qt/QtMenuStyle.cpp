// A proxy of the application's style that lets a greyed menu item take the highlight, as menus
// do on the desktop the program was first made for; Fusion would skip it, and the status bar
// would never show the greyed item's prompt.
#include "platform/qt/QtMenuStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace {

class CMenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* MenuStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new CMenuStyle;
        style->setParent(qApp);
    }
    return style;
}
