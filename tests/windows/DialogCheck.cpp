// Finds each dialog template and reads it field by field (caption, size, font, style, and every
// control's class, id, text or image, style and rectangle, in template order), comparing it with
// the template table.
#include "ResourceCheck.h"
#include "res/DialogTemplates.h"

namespace layer {
// The layer's own style bits, taken before <windows.h> makes their names macros.
constexpr UINT Popup = DialogStyle::WS_POPUP;
constexpr UINT Caption = DialogStyle::WS_CAPTION;
constexpr UINT SysMenu = DialogStyle::WS_SYSMENU;
constexpr UINT ModalFrame = DialogStyle::DS_MODALFRAME;
constexpr UINT TabStop = DialogStyle::WS_TABSTOP;
constexpr UINT Group = DialogStyle::WS_GROUP;
constexpr UINT NoPrefix = DialogStyle::SS_NOPREFIX;
constexpr UINT Vertical = DialogStyle::SBS_VERT;
}  // namespace layer

#include "platform/win32/Win32Api.h"

#include <cstring>

namespace {

// What the checker holds each layer bit to mean in Windows terms.
constexpr struct {
    UINT layer;
    DWORD windows;
} StyleMeaning[] = {
    {layer::Popup, WS_POPUP},       {layer::Caption, WS_CAPTION},   {layer::SysMenu, WS_SYSMENU},
    {layer::ModalFrame, DS_MODALFRAME}, {layer::TabStop, WS_TABSTOP}, {layer::Group, WS_GROUP},
    {layer::NoPrefix, SS_NOPREFIX}, {layer::Vertical, SBS_VERT},
};

DWORD WindowsStyle(UINT layerStyle) {
    DWORD style = 0;
    for (const auto& meaning : StyleMeaning) {
        style |= (layerStyle & meaning.layer) != 0 ? meaning.windows : 0;
    }
    return style;
}

struct KindMeaning {
    WORD classAtom;          // the predefined class's ordinal in a template
    const wchar_t* name;  // its name, which a template may hold instead
    DWORD style;
};

KindMeaning MeaningOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton: return {0x0080, L"button", BS_PUSHBUTTON};
        case ControlKind::DefPushButton: return {0x0080, L"button", BS_DEFPUSHBUTTON};
        case ControlKind::GroupBox: return {0x0080, L"button", BS_GROUPBOX};
        case ControlKind::LeftText: return {0x0082, L"static", SS_LEFT};
        case ControlKind::CentredText: return {0x0082, L"static", SS_CENTER};
        case ControlKind::Icon: return {0x0082, L"static", SS_ICON};
        case ControlKind::Bitmap: return {0x0082, L"static", SS_BITMAP};
        case ControlKind::ScrollBar: return {0x0084, L"scrollbar", 0};
    }
    return {0, L"", 0};
}

// A field of a template that is nothing, an ordinal or a string (sz_Or_Ord).
struct NameOrOrdinal {
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::wstring text;
};

// Reads the DLGTEMPLATEEX layout, which is packed: WORDs, DWORDs and strings one after another.
class TemplateReader {
public:
    explicit TemplateReader(const BYTE* data) : at_(data), start_(data) {}
    template <typename T>
    T Next() {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    NameOrOrdinal NextName() {
        const auto first = Next<WORD>();
        if (first == 0xFFFF) {
            return {true, Next<WORD>(), {}};
        }
        NameOrOrdinal name;
        for (WORD c = first; c != 0; c = Next<WORD>()) {
            name.text += static_cast<wchar_t>(c);
        }
        return name;
    }
    void AlignToDword() {
        while ((at_ - start_) % 4 != 0) {
            ++at_;
        }
    }

private:
    const BYTE* at_;
    const BYTE* start_;
};

std::string Shown(const NameOrOrdinal& name) {
    // Appended, not added: GCC 12 sees a false overlap in '"x" + std::string' here (-Wrestrict).
    std::string shown = name.isOrdinal ? "#" : "\"";
    shown += name.isOrdinal ? std::to_string(name.ordinal) : Narrow(name.text);
    shown += name.isOrdinal ? "" : "\"";
    return shown;
}

void CheckControl(TemplateReader& reader, const DialogControl& want, const std::string& where) {
    reader.AlignToDword();
    reader.Next<DWORD>();  // help id
    const auto exStyle = reader.Next<DWORD>();
    const auto style = reader.Next<DWORD>();
    const auto x = reader.Next<short>();
    const auto y = reader.Next<short>();
    const auto cx = reader.Next<short>();
    const auto cy = reader.Next<short>();
    const auto id = static_cast<int>(reader.Next<DWORD>());
    const NameOrOrdinal cls = reader.NextName();
    const NameOrOrdinal title = reader.NextName();
    const auto extra = reader.Next<WORD>();
    for (WORD i = 0; i < extra; ++i) {
        reader.Next<BYTE>();
    }

    const KindMeaning meaning = MeaningOf(want.kind);
    const DWORD wantStyle = WS_CHILD | WS_VISIBLE | meaning.style | WindowsStyle(want.style);
    const bool picture = want.kind == ControlKind::Icon || want.kind == ControlKind::Bitmap;
    std::wstring className = cls.text;
    CharLowerW(className.data());
    const bool classRight = cls.isOrdinal ? cls.ordinal == meaning.classAtom : className == meaning.name;
    const bool titleRight = picture ? title.isOrdinal && title.ordinal == want.image
                                    : !title.isOrdinal && title.text == Widen(want.text);
    Check(id == want.id && classRight && style == wantStyle &&
              exStyle == 0 && titleRight && x == want.x && y == want.y && cx == want.cx && cy == want.cy,
          where + ": id " + std::to_string(id) + " class " + Shown(cls) + " title " + Shown(title) + " style " +
              std::to_string(style) + " (wanted " + std::to_string(wantStyle) + ") at " + std::to_string(x) + "," +
              std::to_string(y) + " " + std::to_string(cx) + "x" + std::to_string(cy));
}

void CheckDialog(const DialogTemplate& want) {
    const std::string where = "dialog " + std::to_string(want.id);
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(want.id), RT_DIALOG);
    Check(found != nullptr, where + " present");
    if (found == nullptr) {
        return;
    }
    TemplateReader reader(static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found))));
    const auto version = reader.Next<WORD>();
    const auto signature = reader.Next<WORD>();
    Check(version == 1 && signature == 0xFFFF, where + " is an extended template");
    if (version != 1 || signature != 0xFFFF) {
        return;
    }
    reader.Next<DWORD>();  // help id
    reader.Next<DWORD>();  // extended style
    const auto style = reader.Next<DWORD>();
    const auto count = reader.Next<WORD>();
    reader.Next<short>();  // x and y: the dialog is centred on its owner
    reader.Next<short>();
    const auto cx = reader.Next<short>();
    const auto cy = reader.Next<short>();
    const NameOrOrdinal menu = reader.NextName();
    const NameOrOrdinal windowClass = reader.NextName();
    const NameOrOrdinal caption = reader.NextName();
    const auto pointSize = reader.Next<WORD>();
    reader.Next<WORD>();  // weight
    reader.Next<BYTE>();  // italic
    reader.Next<BYTE>();  // character set
    const NameOrOrdinal font = reader.NextName();

    Check((style & WS_VISIBLE) == 0, where + " is not WS_VISIBLE (the program shows it when it is ready)");
    const DWORD wantStyle = DS_SETFONT | WindowsStyle(want.style);
    Check(style == wantStyle, where + " style " + std::to_string(style) + " (wanted " + std::to_string(wantStyle) + ")");
    Check(cx == want.cx && cy == want.cy,
          where + " is " + std::to_string(cx) + " by " + std::to_string(cy) + " dialog units");
    Check(menu.text.empty() && !menu.isOrdinal && windowClass.text.empty() && !windowClass.isOrdinal,
          where + " has no menu and the standard dialog class");
    Check(caption.text == Widen(want.caption), where + " caption " + Shown(caption));
    Check(pointSize == want.pointSize && font.text == Widen(want.fontName),
          where + " font " + Shown(font) + " " + std::to_string(pointSize) + " pt");
    Check(count == want.controls.size(), where + " has " + std::to_string(want.controls.size()) + " controls");
    for (size_t i = 0; i < want.controls.size() && i < count; ++i) {
        CheckControl(reader, want.controls[i], where + ", control " + std::to_string(i));
    }
}

}  // namespace

void CheckDialogs() {
    for (const DialogTemplate& want : DialogTemplates()) {
        CheckDialog(want);
    }
}
