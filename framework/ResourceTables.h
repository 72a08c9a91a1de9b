// The resource tables a program hands to the framework: strings, menus, accelerators, icons and
// the version. Plain data, no toolkit.
#pragma once

#include <span>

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
