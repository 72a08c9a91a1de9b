// Template layout checks.
#include "LayoutChecks.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include "framework/Dialog.h"
#include "framework/ScrollBar.h"
#include "framework/StaticControls.h"

namespace {

QRect PixelRect(const DialogControl& control, DialogBaseUnits base) {
    const CRect r = MapDialogRect(control.x, control.y, control.cx, control.cy, base);
    return QRect(r.left, r.top, r.Width(), r.Height());
}

void ExpectControl(const DialogControl& control, QWidget* widget, DialogBaseUnits base) {
    const QRect rect = PixelRect(control, base);
    const QString text = QString::fromUtf8(control.text);
    EXPECT_EQ(CDialog::GetDlgCtrlID(widget), control.id);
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
        EXPECT_EQ(picture->size(),
                  pixmap.isNull() ? rect.size() : pixmap.deviceIndependentSize().toSize());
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
        EXPECT_EQ(bar->orientation(),
                  (control.style & DialogStyle::SBS_VERT) ? Qt::Vertical : Qt::Horizontal);
        EXPECT_EQ(bar->geometry(), rect);
        break;
    }
    }
    const bool tabStop = (control.style & DialogStyle::WS_TABSTOP) != 0;
    EXPECT_EQ((widget->focusPolicy() & Qt::TabFocus) != 0, tabStop);
}

}  // namespace

void ExpectLayoutMatchesTemplate(const CDialog& dialog) {
    const DialogTemplate& dialogTemplate = dialog.GetTemplate();
    const DialogBaseUnits base = dialog.GetBaseUnits();
    EXPECT_GT(base.cx, 0);
    EXPECT_GT(base.cy, 0);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(dialogTemplate.caption));
    const CRect client = MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy, base);
    EXPECT_EQ(dialog.size(), QSize(client.Width(), client.Height()));
    // A modal frame with a caption and a system menu: a close box, no other buttons, no sizing.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowContextHelpButtonHint));

    const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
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
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->parentWidget() == &dialog) {
            walked.push_back(widget);
        }
    }
    EXPECT_EQ(walked, tabStops);
}
