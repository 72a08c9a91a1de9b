// Dialog windows made from templates.
#include "platform/qt/QtDialog.h"

#include <QKeyEvent>
#include <QPushButton>

#include "framework/FrameworkIds.h"
#include "platform/qt/QtControls.h"
#include "platform/qt/QtDialogFont.h"
#include "platform/qt/QtOneSize.h"
#include "platform/qt/QtWindowPlacement.h"

namespace {

const char* const ControlIdProperty = "controlId";

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

Qt::WindowFlags WindowFlagsOf(UINT style) {
    using namespace DialogStyle;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (style & WS_CAPTION) {
        flags |= Qt::WindowTitleHint;
    }
    if (style & WS_SYSMENU) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

QWidget* CreateControl(const DialogControl& control, const QRect& rect, QWidget* parent) {
    using namespace DialogStyle;
    const QString text = QString::fromUtf8(control.text ? control.text : "");
    QWidget* widget = nullptr;
    Qt::FocusPolicy focus = Qt::NoFocus;
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        // Which button Enter presses is the dialog's to say (keyPressEvent); Qt would make some
        // button the default even in a template that names none.
        button->setAutoDefault(false);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        focus = (control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
        widget = button;
        break;
    }
    case ControlKind::LeftText:
    case ControlKind::CentredText: {
        auto* label = new CStaticText((control.style & SS_NOPREFIX) != 0,
                                      control.kind == ControlKind::CentredText ? Qt::AlignHCenter : Qt::AlignLeft,
                                      parent);
        label->SetWindowText(text);
        widget = label;
        break;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        widget = CreateStaticPicture(control.kind, control.image, rect, parent);
        break;
    case ControlKind::GroupBox:
        widget = new CGroupBox(text, parent);
        break;
    case ControlKind::ScrollBar:
        widget = new CScrollBarCtrl((control.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        break;
    }
    if (control.kind != ControlKind::Icon && control.kind != ControlKind::Bitmap) {
        widget->setGeometry(rect);
    }
    widget->setFocusPolicy(focus);
    widget->setProperty(ControlIdProperty, control.id);
    return widget;
}

bool IsEnter(const QKeyEvent& event) {
    const bool plain = event.modifiers() == Qt::NoModifier ||
                       (event.modifiers() == Qt::KeypadModifier && event.key() == Qt::Key_Enter);
    return plain && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}

}  // namespace

CQtDialogWindow::CQtDialogWindow(CDialogEvents& events, const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner, WindowFlagsOf(dialogTemplate.style)), m_pEvents(&events) {
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFont(DialogFont(dialogTemplate));
    m_baseUnits = MeasureBaseUnits(font());
    const CRect client = MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy, m_baseUnits);
    setFixedSize(client.Width(), client.Height());
    CreateControls(dialogTemplate);
}

void CQtDialogWindow::CreateControls(const DialogTemplate& dialogTemplate) {
    // Made in template order, which makes Qt's focus chain the template's Tab order as well.
    for (const DialogControl& control : dialogTemplate.controls) {
        const QRect rect = ToQRect(MapDialogRect(control.x, control.y, control.cx, control.cy, m_baseUnits));
        QWidget* widget = CreateControl(control, rect, this);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            connect(button, &QPushButton::clicked, this, [this, id = control.id] { Command(id); });
        } else if (auto* bar = qobject_cast<CScrollBarCtrl*>(widget)) {
            connect(bar, &CScrollBarCtrl::Scrolled, this, [this, id = control.id](UINT code, UINT position) {
                if (m_pEvents) {
                    m_pEvents->OnScroll(id, code, position);
                }
            });
        }
        m_items.emplace_back(control.id, widget);
    }
}

QWidget* CQtDialogWindow::Item(int id) const {
    for (const auto& [itemId, widget] : m_items) {
        if (itemId == id) {
            return widget;
        }
    }
    return nullptr;
}

void CQtDialogWindow::Command(int id) {
    if (m_pEvents) {
        m_pEvents->OnCommand(id);
    }
}

void CQtDialogWindow::accept() { Command(IDOK); }

void CQtDialogWindow::reject() { Command(IDCANCEL); }

// Enter presses the button that has the focus, else the template's default button; with
// neither it is OK, as on the desktop the templates come from.
void CQtDialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!IsEnter(*event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    QPushButton* pressed = qobject_cast<QPushButton*>(focusWidget());
    if (!pressed) {
        for (const auto& [id, widget] : m_items) {
            auto* button = qobject_cast<QPushButton*>(widget);
            if (button && button->isDefault() && button->isVisible()) {
                pressed = button;
                break;
            }
        }
    }
    if (!pressed) {
        Command(IDOK);
    } else if (pressed->isEnabled()) {
        pressed->click();
    }
}

CQtDialog::~CQtDialog() {
    if (m_pWindow) {
        m_pWindow->Detach();
        delete m_pWindow.data();
    }
}

DialogBaseUnits CQtDialog::GetBaseUnits() const { return m_pWindow ? m_pWindow->BaseUnits() : DialogBaseUnits{}; }

bool CQtDialog::HasItem(int id) const { return m_pWindow && m_pWindow->Item(id); }

void CQtDialog::SetItemText(int id, const std::string& text) {
    QWidget* widget = m_pWindow ? m_pWindow->Item(id) : nullptr;
    const QString value = QString::fromStdString(text);
    if (auto* label = qobject_cast<CStaticText*>(widget)) {
        label->SetWindowText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    }
}

std::string CQtDialog::GetItemText(int id) const {
    QWidget* widget = m_pWindow ? m_pWindow->Item(id) : nullptr;
    QString value;
    if (auto* label = qobject_cast<CStaticText*>(widget)) {
        value = label->WindowText();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        value = button->text();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        value = group->title();
    }
    return value.toStdString();
}

void CQtDialog::SetFocus(int id) {
    if (QWidget* widget = m_pWindow ? m_pWindow->Item(id) : nullptr) {
        widget->setFocus(Qt::TabFocusReason);
    }
}

void CQtDialog::ShowModal(CCompletion<int> done) {
    if (!m_pWindow) {
        done(IDCANCEL);
        return;
    }
    // Centred over the owner's whole window, its frame included, whether or not a window
    // manager draws frames; the owner is the frame that asked, whichever window is active.
    const QWidget* owner = m_pWindow->parentWidget() ? m_pWindow->parentWidget()->window() : nullptr;
    m_pWindow->move(CentredPosition(m_pWindow->size(), owner, *m_pWindow));
    done(ExecOneSize(*m_pWindow));
}

void CQtDialog::EndModal(int result) {
    if (m_pWindow) {
        m_pWindow->done(result);
    }
}
