// The resource tables a program hands to the framework (strings, menus, accelerators, icons,
// version) and the look-ups the framework reads them with. Plain data, no toolkit.
#pragma once

#include <span>
#include <string>

#include "Types.h"

struct StringResource {
    UINT id;
    const char* text;
};

// One item of a drop-down menu; an item without text is a separator.
struct MenuItemResource {
    const char* text;  // "&" marks the mnemonic; "\t" starts the shortcut shown at the right
    UINT command;
};

struct PopupResource {
    const char* title;
    std::span<const MenuItemResource> items;
};

struct MenuResource {
    UINT id;
    std::span<const PopupResource> popups;
};

// Keys by virtual-key code: a letter or a digit is its capital character; the others are these.
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F6 = 0x75;
// Modifier bits of an accelerator (the values Windows gives them).
inline constexpr UINT FSHIFT = 0x04;
inline constexpr UINT FCONTROL = 0x08;
inline constexpr UINT FALT = 0x10;

struct AcceleratorResource {
    UINT modifiers;  // FSHIFT, FCONTROL, FALT bits
    UINT key;        // virtual-key code
    UINT command;
};

struct AcceleratorTableResource {
    UINT id;
    std::span<const AcceleratorResource> entries;
};

// An icon the program has; the platform keeps its pictures under the same id.
struct IconResource {
    UINT id;
};

struct VersionResource {
    unsigned fileVersion[4];
    unsigned productVersion[4];
};

// Everything one program brings; spans may be empty.
struct CResourceSet {
    std::span<const StringResource> strings;
    std::span<const MenuResource> menus;
    std::span<const AcceleratorTableResource> accelerators;
    std::span<const IconResource> icons;
    const VersionResource* version = nullptr;
};

// Makes resources the program's tables (null: none). The set must outlive its use.
void AfxSetResources(const CResourceSet* resources);
const CResourceSet* AfxGetResources();

// The program's string id, else the framework's own; empty when neither has it.
std::string AfxLoadString(UINT id);
// String id with every "%1" replaced by argument.
std::string AfxFormatString1(UINT id, const std::string& argument);
// Field index of a string made of fields separated by "\n"; empty past the last field.
std::string StringField(const std::string& text, int index);

const MenuResource* AfxFindMenu(UINT id);
const AcceleratorTableResource* AfxFindAccelerators(UINT id);
const IconResource* AfxFindIcon(UINT id);
// "1.0.0.1" for the product version of the program's version resource; empty without one.
std::string AfxProductVersion();
