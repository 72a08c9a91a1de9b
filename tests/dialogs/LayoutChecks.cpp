// Template layout checks.
#include "tests/dialogs/LayoutChecks.h"

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>
#include <vector>

#include "framework/Dialog.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtTestAccess.h"

namespace {

QRect PixelRect(const DialogControl& control, DialogBaseUnits base) {
    const CRect r = MapDialogRect(control.x, control.y, control.cx, control.cy, base);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// Where the program's pictures are compiled in, by resource id and the ratio they are drawn for.
QImage ResourcePicture(ControlKind kind, UINT id, int ratio) {
    const QString folder = kind == ControlKind::Icon ? QStringLiteral("icons") : QStringLiteral("bitmaps");
    const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
    return QImage(QStringLiteral(":/%1/%2%3.png").arg(folder).arg(id).arg(suffix));
}

void ExpectControl(const DialogControl& control, QWidget* widget, DialogBaseUnits base) {
    const QRect rect = PixelRect(control, base);
    const QString text = QString::fromUtf8(control.text);
    EXPECT_EQ(widget->property("controlId").toInt(), control.id);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = qobject_cast<QPushButton*>(widget);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), text);
        EXPECT_EQ(button->isDefault(), control.kind == ControlKind::DefPushButton);
        EXPECT_EQ(button->geometry(), rect);
        break;
    }
    case ControlKind::LeftText:
    case ControlKind::CentredText: {
        auto* label = qobject_cast<CStaticText*>(widget);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->WindowText(), text);
        EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                  control.kind == ControlKind::CentredText ? Qt::AlignHCenter : Qt::AlignLeft);
        EXPECT_EQ(label->geometry(), rect);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << "cut off";
        EXPECT_LE(metrics.height(), label->height()) << "cut off";
        break;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
        auto* picture = qobject_cast<QLabel*>(widget);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pos(), rect.topLeft());
        const QPixmap pixmap = picture->pixmap();
        // Every picture a template names is among the program's resources.
        ASSERT_FALSE(pixmap.isNull()) << "no picture of resource " << control.image;
        EXPECT_EQ(picture->size(), pixmap.deviceIndependentSize().toSize());
        const QImage expected =
            ResourcePicture(control.kind, control.image, static_cast<int>(pixmap.devicePixelRatio()));
        ASSERT_FALSE(expected.isNull()) << "resource " << control.image;
        EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32),
                  expected.convertToFormat(QImage::Format_ARGB32))
            << "not the picture of resource " << control.image;
        break;
    }
    case ControlKind::GroupBox: {
        auto* group = qobject_cast<CGroupBox*>(widget);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), text);
        EXPECT_EQ(group->geometry(), rect);
        break;
    }
    case ControlKind::ScrollBar: {
        auto* bar = qobject_cast<CScrollBarCtrl*>(widget);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->orientation(), (control.style & DialogStyle::SBS_VERT) ? Qt::Vertical : Qt::Horizontal);
        EXPECT_EQ(bar->geometry(), rect);
        break;
    }
    }
    const bool tabStop = (control.style & DialogStyle::WS_TABSTOP) != 0;
    EXPECT_EQ((widget->focusPolicy() & Qt::TabFocus) != 0, tabStop);
}

}  // namespace

void ExpectLayoutMatchesTemplate(const QWidget& window, const DialogTemplate& dialogTemplate, DialogBaseUnits base) {
    EXPECT_GT(base.cx, 0);
    EXPECT_GT(base.cy, 0);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(dialogTemplate.caption));
    const CRect client = MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy, base);
    EXPECT_EQ(window.size(), QSize(client.Width(), client.Height()));
    // A modal frame with a caption and a system menu: a close box, no other buttons, no sizing.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));

    const QList<QWidget*> children = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(static_cast<size_t>(children.size()), dialogTemplate.controls.size());
    std::vector<QWidget*> tabStops;
    for (size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const DialogControl& control = dialogTemplate.controls[i];
        SCOPED_TRACE(testing::Message() << "control " << i << ", id " << control.id);
        ExpectControl(control, children[static_cast<qsizetype>(i)], base);
        if (control.style & DialogStyle::WS_TABSTOP) {
            tabStops.push_back(children[static_cast<qsizetype>(i)]);
        }
    }

    // Tab walks the tab stops in template order, and comes round to the first again.
    std::vector<QWidget*> walked;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window; widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->parentWidget() == &window) {
            walked.push_back(widget);
        }
    }
    EXPECT_EQ(walked, tabStops);
}

void ExpectLayoutMatchesTemplate(const CDialog& dialog) {
    const QDialog* window = QtDialogWidget(dialog.GetPeer());
    ASSERT_NE(window, nullptr) << "the dialog is not open";
    ExpectLayoutMatchesTemplate(*window, dialog.GetTemplate(), dialog.GetPeer()->GetBaseUnits());
}
