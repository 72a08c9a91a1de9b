// Modal dialogs made from dialog templates.
#include "Dialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstring>

#include "DataExchange.h"
#include "FrameworkIds.h"
#include "ScrollBar.h"
#include "StaticControls.h"

namespace {

// Faces that templates name but this system lacks; each stands for the system's default face.
constexpr std::array SubstitutedFaces = {"MS Sans Serif"};

const char* const ControlIdProperty = "controlId";

QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

Qt::WindowFlags WindowFlags(UINT style) {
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
    const QString text = QString::fromUtf8(control.text);
    QWidget* widget = nullptr;
    Qt::FocusPolicy focus = Qt::NoFocus;
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        focus = (control.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
        widget = button;
        break;
    }
    case ControlKind::LeftText:
    case ControlKind::CentredText: {
        auto* label = new CStaticText((control.style & SS_NOPREFIX) != 0,
                                      control.kind == ControlKind::CentredText ? Qt::AlignHCenter
                                                                               : Qt::AlignLeft,
                                      parent);
        label->SetWindowText(text);
        widget = label;
        break;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        widget = CreateStaticPicture(text, rect, parent);
        break;
    case ControlKind::GroupBox:
        widget = new CGroupBox(text, parent);
        break;
    case ControlKind::ScrollBar:
        widget = new CScrollBarCtrl((control.style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal,
                                    parent);
        break;
    }
    if (control.kind != ControlKind::Icon && control.kind != ControlKind::Bitmap) {
        widget->setGeometry(rect);
    }
    widget->setFocusPolicy(focus);
    widget->setProperty(ControlIdProperty, control.id);
    return widget;
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    const bool substituted =
        std::any_of(SubstitutedFaces.begin(), SubstitutedFaces.end(), [&](const char* face) {
            return std::strcmp(face, dialogTemplate.fontName) == 0;
        });
    QFont font = substituted ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                             : QFont(QString::fromUtf8(dialogTemplate.fontName));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(dialogTemplate.pointSize);
    return font;
}

DialogBaseUnits MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    int width = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        width += metrics.horizontalAdvance(QChar(letter)) +
                 metrics.horizontalAdvance(QChar(letter - 'A' + 'a'));
    }
    return {(width + 26) / 52, metrics.height()};
}

const CRuntimeClass CDialog::RuntimeClass{"CDialog", &CObject::RuntimeClass, nullptr};

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, WindowFlags(dialogTemplate.style)), m_template(dialogTemplate) {
    setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
    setFont(DialogFont(dialogTemplate));
    m_baseUnits = MeasureBaseUnits(font());
    const CRect client = MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy, m_baseUnits);
    setFixedSize(client.Width(), client.Height());
    CreateControls();
}

void CDialog::CreateControls() {
    // Made in template order, which makes Qt's focus chain the template's Tab order as well.
    for (const DialogControl& control : m_template.controls) {
        const QRect rect =
            ToQRect(MapDialogRect(control.x, control.y, control.cx, control.cy, m_baseUnits));
        QWidget* widget = CreateControl(control, rect, this);
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            const auto id = static_cast<UINT>(control.id);
            connect(button, &QPushButton::clicked, this,
                    [this, id] { OnCmdMsg(id, CommandPhase::Execute, nullptr); });
        }
    }
}

int CDialog::DoModal() {
    if (!parentWidget()) {
        if (QWidget* owner = QApplication::activeWindow(); owner && owner != this) {
            setParent(owner, windowFlags());
        }
    }
    if (OnInitDialog()) {
        for (const DialogControl& control : m_template.controls) {
            if (control.style & DialogStyle::WS_TABSTOP) {
                if (QWidget* widget = GetDlgItem(control.id)) {
                    widget->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    return exec() == IDOK ? IDOK : IDCANCEL;
}

void CDialog::EndDialog(int result) { QDialog::done(result); }

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true)) {
        EndDialog(IDOK);
    }
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::accept() { OnOK(); }

void CDialog::reject() { OnCancel(); }

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return !exchange.Failed();
}

void CDialog::DoDataExchange(CDataExchange*) {}

QWidget* CDialog::GetDlgItem(int id) const {
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && GetDlgCtrlID(widget) == id) {
            return widget;
        }
    }
    return nullptr;
}

int CDialog::GetDlgCtrlID(const QWidget* control) {
    const QVariant id = control ? control->property(ControlIdProperty) : QVariant();
    return id.isValid() ? id.toInt() : -1;
}

void CDialog::SetDlgItemText(int id, const CString& text) {
    QWidget* widget = GetDlgItem(id);
    const QString value = QString::fromUtf8(text.c_str());
    if (auto* label = qobject_cast<CStaticText*>(widget)) {
        label->SetWindowText(value);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    }
}

CString CDialog::GetDlgItemText(int id) const {
    QWidget* widget = GetDlgItem(id);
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

bool CDialog::OnCmdMsg(UINT id, CommandPhase phase, CCmdUI* ui) {
    static constexpr MessageMapEntry<CDialog> Map[] = {
        OnCommand(IDOK, &CDialog::OnOK),
        OnCommand(IDCANCEL, &CDialog::OnCancel),
    };
    return DispatchMessageMap<CDialog>(*this, Map, id, phase, ui) ||
           CCmdTarget::OnCmdMsg(id, phase, ui);
}
