// Dialogs made from templates on the page, and their modal loop.
#include "platform/web/WebDialog.h"

#include "framework/FrameworkIds.h"
#include "platform/web/WebPictures.h"

extern "C" {
void prismel_dialog_base_units(int pointSize, int* out);
void prismel_dialog_create(int handle, const char* caption, int width, int height, int pointSize);
void prismel_dialog_add_control(int handle, int index, int kind, int id, const char* text, int left, int top,
                                int width, int height, unsigned style, unsigned image);
void prismel_dialog_set_picture(int handle, int index, const Pixel* pixels, int width, int height, int ratio);
void prismel_dialog_set_text(int handle, int index, const char* text);
void prismel_dialog_focus(int handle, int index);
void prismel_modal_show(int handle);
void prismel_modal_hide(int handle);
void prismel_modal_remove(int handle);
int prismel_device_ratio();
}

CWebDialog::CWebDialog(CWebEventLoop& loop, CWebPictures& pictures, CDialogEvents& events,
                       const DialogTemplate& dialogTemplate)
    : m_loop(loop), m_events(events), m_nHandle(loop.NewModalId()) {
    int units[2] = {};
    prismel_dialog_base_units(dialogTemplate.pointSize, units);
    m_baseUnits = {units[0], units[1]};
    const CRect client = MapDialogRect(0, 0, dialogTemplate.cx, dialogTemplate.cy, m_baseUnits);
    prismel_dialog_create(m_nHandle, dialogTemplate.caption, client.Width(), client.Height(),
                          dialogTemplate.pointSize);
    CreateControls(dialogTemplate, pictures);
}

CWebDialog::~CWebDialog() {
    m_loop.CloseModal(m_nHandle);
    prismel_modal_remove(m_nHandle);
}

void CWebDialog::CreateControls(const DialogTemplate& dialogTemplate, CWebPictures& pictures) {
    const int ratio = prismel_device_ratio();
    int index = 0;
    for (const DialogControl& control : dialogTemplate.controls) {
        const CRect rect = MapDialogRect(control.x, control.y, control.cx, control.cy, m_baseUnits);
        const char* text = control.text ? control.text : "";
        prismel_dialog_add_control(m_nHandle, index, static_cast<int>(control.kind), control.id, text, rect.left,
                                   rect.top, rect.Width(), rect.Height(), control.style, control.image);
        if (control.kind == ControlKind::Bitmap) {
            // The board's own pictures, drawn for the screen, as the board has them.
            CPixels picture = pictures.Load(control.image, ratio);
            int drawnFor = ratio;
            if (picture.IsNull()) {
                picture = pictures.Load(control.image, 1);
                drawnFor = 1;
            }
            if (!picture.IsNull()) {
                prismel_dialog_set_picture(m_nHandle, index, picture.data.data(), picture.width, picture.height,
                                           drawnFor);
            }
        }
        m_texts.emplace_back(control.id, text);
        ++index;
    }
}

bool CWebDialog::HasItem(int id) const {
    for (const auto& [itemId, text] : m_texts) {
        if (itemId == id) {
            return true;
        }
    }
    return false;
}

void CWebDialog::SetItemText(int id, const std::string& text) {
    int index = 0;
    for (auto& [itemId, itemText] : m_texts) {
        if (itemId == id) {
            itemText = text;
            prismel_dialog_set_text(m_nHandle, index, text.c_str());
            return;
        }
        ++index;
    }
}

std::string CWebDialog::GetItemText(int id) const {
    for (const auto& [itemId, text] : m_texts) {
        if (itemId == id) {
            return text;
        }
    }
    return {};
}

void CWebDialog::SetFocus(int id) {
    int index = 0;
    for (const auto& [itemId, text] : m_texts) {
        if (itemId == id) {
            prismel_dialog_focus(m_nHandle, index);
            return;
        }
        ++index;
    }
}

// The loop holds the completion with the window's handler: Quit drops them together.
void CWebDialog::ShowModal(CCompletion<int> done) {
    prismel_modal_show(m_nHandle);
    m_loop.OpenModal(m_nHandle, [this, done](const WebEvent& event) { Handle(event, done); });
}

void CWebDialog::EndModal(int result) { m_loop.Deliver({WebEventKind::ModalEnded, m_nHandle, result}); }

void CWebDialog::Handle(const WebEvent& event, const CCompletion<int>& done) {
    if (event.kind == WebEventKind::ModalEnded) {
        prismel_modal_hide(m_nHandle);
        m_loop.CloseModal(m_nHandle);
        m_loop.Post([done, result = event.a] { done(result); });
    } else if (event.kind == WebEventKind::DialogCommand) {
        m_events.OnCommand(event.a);
    } else if (event.kind == WebEventKind::DialogScroll) {
        m_events.OnScroll(event.a, static_cast<UINT>(event.b), 0);
    }
}
