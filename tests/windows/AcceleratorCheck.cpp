// Loads accelerator table 128 and compares it, entry by entry in table order, with the table.
#include "ResourceCheck.h"
#include "res/PrismelResources.h"

#include "platform/win32/Win32Api.h"

#include <vector>

void CheckAccelerators() {
    for (const AcceleratorTableResource& expected : PrismelAccelerators) {
        const std::string where = "accelerator table " + std::to_string(expected.id);
        const HACCEL table = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(expected.id));
        Check(table != nullptr, where + " loads");
        if (table == nullptr) {
            continue;
        }
        std::vector<ACCEL> entries(static_cast<size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
        CopyAcceleratorTableW(table, entries.data(), static_cast<int>(entries.size()));
        Check(entries.size() == expected.entries.size(),
              where + ": " + std::to_string(expected.entries.size()) + " entries");
        for (size_t i = 0; i < entries.size() && i < expected.entries.size(); ++i) {
            const AcceleratorResource& want = expected.entries[i];
            // The table's modifier bits are Windows' own FSHIFT, FCONTROL and FALT.
            Check(entries[i].fVirt == (FVIRTKEY | want.modifiers) && entries[i].key == want.key &&
                      entries[i].cmd == want.command,
                  where + ", entry " + std::to_string(i) + ": key " + std::to_string(entries[i].key) + " flags " +
                      std::to_string(entries[i].fVirt) + " command " + std::to_string(entries[i].cmd));
        }
        DestroyAcceleratorTable(table);
    }
}
