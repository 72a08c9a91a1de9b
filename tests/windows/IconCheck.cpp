// Reads icon 128 of the running executable: the group lists a 32 by 32 image, and it loads.
#include "ResourceCheck.h"

#include "platform/win32/Win32Api.h"

namespace {

constexpr WORD IconId = 128;  // IDR_MAINFRAME

#pragma pack(push, 2)
struct GroupIconEntry {  // one image of an icon group resource
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytesInResource;
    WORD iconId;
};
#pragma pack(pop)

}  // namespace

void CheckIcon() {
    const HRSRC group = FindResourceW(nullptr, MAKEINTRESOURCEW(IconId), RT_GROUP_ICON);
    Check(group != nullptr, "icon 128 present");
    if (group == nullptr) {
        return;
    }
    const auto* header = static_cast<const WORD*>(LockResource(LoadResource(nullptr, group)));
    const DWORD groupSize = SizeofResource(nullptr, group);
    const WORD count = groupSize >= 3 * sizeof(WORD) ? header[2] : 0;
    Check(groupSize >= 3 * sizeof(WORD) + count * sizeof(GroupIconEntry) && count > 0, "icon 128 lists its images");
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(header + 3);
    bool has32 = false;
    for (WORD i = 0; i < count; ++i) {
        has32 = has32 || (entries[i].width == 32 && entries[i].height == 32);
    }
    Check(has32, "icon 128 has a 32 by 32 image");
    // The loader picks an image from the group and decodes it, as the window's icon would.
    const auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IconId), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
    Check(icon != nullptr, "icon 128 loads as a 32 by 32 icon");
    if (icon != nullptr) {
        DestroyIcon(icon);
    }
}
