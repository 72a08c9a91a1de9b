// Look-ups in the program's resource tables, falling back on the framework's own texts.
#include "Resources.h"

#include "FrameworkStrings.h"

namespace {

const CResourceSet* g_pResources = nullptr;

template <class T>
const T* FindById(std::span<const T> table, UINT id) {
    for (const T& entry : table) {
        if (entry.id == id) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

void AfxSetResources(const CResourceSet* resources) { g_pResources = resources; }

const CResourceSet* AfxGetResources() { return g_pResources; }

std::string AfxLoadString(UINT id) {
    if (g_pResources) {
        if (const StringResource* entry = FindById(g_pResources->strings, id)) {
            return entry->text;
        }
    }
    const char* own = FrameworkString(id);
    return own ? own : "";
}

std::string AfxFormatString1(UINT id, const std::string& argument) {
    std::string text = AfxLoadString(id);
    for (std::size_t at = text.find("%1"); at != std::string::npos;
         at = text.find("%1", at + argument.size())) {
        text.replace(at, 2, argument);
    }
    return text;
}

std::string StringField(const std::string& text, int index) {
    std::size_t begin = 0;
    for (int field = 0; field < index; ++field) {
        begin = text.find('\n', begin);
        if (begin == std::string::npos) {
            return {};
        }
        ++begin;
    }
    return text.substr(begin, text.find('\n', begin) - begin);
}

const MenuResource* AfxFindMenu(UINT id) {
    return g_pResources ? FindById(g_pResources->menus, id) : nullptr;
}

const AcceleratorTableResource* AfxFindAccelerators(UINT id) {
    return g_pResources ? FindById(g_pResources->accelerators, id) : nullptr;
}

const IconResource* AfxFindIcon(UINT id) {
    return g_pResources ? FindById(g_pResources->icons, id) : nullptr;
}

std::string AfxProductVersion() {
    if (!g_pResources || !g_pResources->version) {
        return {};
    }
    const unsigned* v = g_pResources->version->productVersion;
    return std::to_string(v[0]) + '.' + std::to_string(v[1]) + '.' + std::to_string(v[2]) + '.' +
           std::to_string(v[3]);
}
