// The DIALOGEX statements of the dialog templates. Every control is a CONTROL statement with its
// class and styles spelt out, so no resource compiler's defaults for the short forms matter.
#include <stdexcept>
#include <string>

#include "RcText.h"
#include "ResourceScript.h"
#include "res/DialogTemplates.h"

namespace {

struct StyleWord {
    UINT bit;
    const char* word;
};

// The layer's style bits by their Windows names. The dialogs carry no WS_VISIBLE: the program
// creates them hidden and shows them modally.
constexpr StyleWord StyleWords[] = {
    {DialogStyle::WS_POPUP, "WS_POPUP"},       {DialogStyle::WS_CAPTION, "WS_CAPTION"},
    {DialogStyle::WS_SYSMENU, "WS_SYSMENU"},   {DialogStyle::DS_MODALFRAME, "DS_MODALFRAME"},
    {DialogStyle::WS_TABSTOP, "WS_TABSTOP"},   {DialogStyle::WS_GROUP, "WS_GROUP"},
    {DialogStyle::SS_NOPREFIX, "SS_NOPREFIX"}, {DialogStyle::SBS_VERT, "SBS_VERT"},
};

// prefix, then " | NAME" for each bit of style.
std::string Styles(std::string prefix, UINT style, const std::string& what) {
    for (const StyleWord& word : StyleWords) {
        if ((style & word.bit) != 0) {
            prefix += " | ";
            prefix += word.word;
            style &= ~word.bit;
        }
    }
    if (style != 0) {
        throw std::runtime_error(what + " has style bits the script cannot say");
    }
    return prefix;
}

struct ControlClass {
    const char* className;
    const char* kindStyle;  // null where the kind's style is 0 and says nothing (SBS_HORZ)
};

ControlClass ClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton: return {"BUTTON", "BS_PUSHBUTTON"};
        case ControlKind::DefPushButton: return {"BUTTON", "BS_DEFPUSHBUTTON"};
        case ControlKind::GroupBox: return {"BUTTON", "BS_GROUPBOX"};
        case ControlKind::LeftText: return {"STATIC", "SS_LEFT"};
        case ControlKind::CentredText: return {"STATIC", "SS_CENTER"};
        case ControlKind::Icon: return {"STATIC", "SS_ICON"};
        case ControlKind::Bitmap: return {"STATIC", "SS_BITMAP"};
        case ControlKind::ScrollBar: return {"SCROLLBAR", nullptr};  // SBS_VERT comes as a bit
    }
    throw std::runtime_error("a control kind the script has no class for");
}

void WriteControl(std::ostream& out, const DialogControl& control, UINT dialog) {
    const ControlClass cls = ClassOf(control.kind);
    const bool picture = control.kind == ControlKind::Icon || control.kind == ControlKind::Bitmap;
    // A picture's text is its image's resource number, which the static control loads: the 1x
    // drawing, which the program replaces with the one for the screen (Win32DialogPictures).
    const std::string text = picture ? std::to_string(control.image) : RcQuoted(control.text);
    out << "    CONTROL " << text << ", " << control.id << ", " << RcQuoted(cls.className) << ", "
        << Styles(std::string("WS_CHILD | WS_VISIBLE") + (cls.kindStyle ? std::string(" | ") + cls.kindStyle : ""),
                  control.style,
                  "control " + std::to_string(control.id) + " of dialog " + std::to_string(dialog))
        << ", " << control.x << ", " << control.y << ", " << control.cx << ", " << control.cy << '\n';
}

}  // namespace

void WriteDialogs(std::ostream& out) {
    for (const DialogTemplate& dialog : DialogTemplates()) {
        out << dialog.id << " DIALOGEX 0, 0, " << dialog.cx << ", " << dialog.cy << '\n'
            << Styles("STYLE DS_SETFONT", dialog.style, "dialog " + std::to_string(dialog.id)) << '\n'
            << "CAPTION " << RcQuoted(dialog.caption) << '\n'
            << "FONT " << dialog.pointSize << ", " << RcQuoted(dialog.fontName) << '\n'
            << "BEGIN\n";
        for (const DialogControl& control : dialog.controls) {
            WriteControl(out, control, dialog.id);
        }
        out << "END\n\n";
    }
}
