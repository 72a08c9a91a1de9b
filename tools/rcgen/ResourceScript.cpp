// The resource script's menus, accelerators, strings, version block and the files it names.
#include "ResourceScript.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "RcText.h"
#include "VersionStrings.h"
#include "res/PrismelResources.h"

namespace {

// A path as the script names a file: quoted, with forward slashes, which every resource
// compiler takes and which need no escaping.
std::string RcPath(const std::filesystem::path& path) { return RcQuoted(path.generic_string()); }

void WriteFiles(std::ostream& out, const ScriptFiles& files) {
    out << "1 24 " << RcPath(files.manifest) << "  // RT_MANIFEST, the one the loader reads\n";
    out << "128 ICON " << RcPath(files.icon) << "\n\n";
    for (const auto& [id, bmp] : files.bitmaps) {
        out << id << " BITMAP " << RcPath(bmp) << '\n';
    }
    out << '\n';
}

void WriteMenus(std::ostream& out) {
    for (const MenuResource& menu : PrismelMenus) {
        out << menu.id << " MENU\nBEGIN\n";
        for (const PopupResource& popup : menu.popups) {
            out << "    POPUP " << RcQuoted(popup.title) << "\n    BEGIN\n";
            for (const MenuItemResource& item : popup.items) {
                if (item.text == nullptr) {
                    out << "        MENUITEM SEPARATOR\n";
                } else {
                    out << "        MENUITEM " << RcQuoted(item.text) << ", " << item.command << '\n';
                }
            }
            out << "    END\n";
        }
        out << "END\n\n";
    }
}

struct ModifierWord {
    UINT bit;
    const char* word;
};
constexpr ModifierWord ModifierWords[] = {{FCONTROL, "CONTROL"}, {FSHIFT, "SHIFT"}, {FALT, "ALT"}};

void WriteAccelerators(std::ostream& out) {
    for (const AcceleratorTableResource& table : PrismelAccelerators) {
        out << table.id << " ACCELERATORS\nBEGIN\n";
        for (const AcceleratorResource& entry : table.entries) {
            char key[8];
            std::snprintf(key, sizeof key, "0x%02X", entry.key);
            out << "    " << key << ", " << entry.command << ", VIRTKEY";
            UINT left = entry.modifiers;
            for (const ModifierWord& modifier : ModifierWords) {
                if ((entry.modifiers & modifier.bit) != 0) {
                    out << ", " << modifier.word;
                    left &= ~modifier.bit;
                }
            }
            if (left != 0) {
                throw std::runtime_error("accelerator for command " + std::to_string(entry.command) +
                                         " has modifier bits the script cannot say");
            }
            out << '\n';
        }
        out << "END\n\n";
    }
}

void WriteStrings(std::ostream& out) {
    out << "STRINGTABLE\nBEGIN\n";
    for (const StringResource& string : PrismelStrings) {
        out << "    " << string.id << ", " << RcQuoted(string.text) << '\n';
    }
    out << "END\n\n";
}

void WriteVersion(std::ostream& out) {
    const auto numbers = [](const unsigned (&parts)[4]) {
        return std::to_string(parts[0]) + "," + std::to_string(parts[1]) + "," + std::to_string(parts[2]) + "," +
               std::to_string(parts[3]);
    };
    out << "VS_VERSION_INFO VERSIONINFO\n"
        << " FILEVERSION " << numbers(PrismelVersion.fileVersion) << '\n'
        << " PRODUCTVERSION " << numbers(PrismelVersion.productVersion) << '\n'
        << " FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\n"
           " FILEFLAGS 0\n"
           " FILEOS VOS_NT_WINDOWS32\n"
           " FILETYPE VFT_APP\n"
           " FILESUBTYPE VFT2_UNKNOWN\n"
           "BEGIN\n"
           "    BLOCK \"StringFileInfo\"\n"
           "    BEGIN\n"
           "        BLOCK \"040904B0\"  // U.S. English, UTF-16\n"
           "        BEGIN\n";
    for (const VersionString& value : VersionStrings(PrismelVersion)) {
        out << "            VALUE " << RcQuoted(value.name) << ", " << RcQuoted(value.value) << '\n';
    }
    out << "        END\n"
           "    END\n"
           "    BLOCK \"VarFileInfo\"\n"
           "    BEGIN\n"
           "        VALUE \"Translation\", 0x0409, 1200\n"
           "    END\n"
           "END\n";
}

}  // namespace

void WriteResourceScript(std::ostream& out, const ScriptFiles& files) {
    out << "// The Windows program's resources, written at build time by tools/rcgen from the tables\n"
           "// in res/ and its artwork. Do not edit: change the tables.\n"
           "#pragma code_page(65001)\n"
           "#include <winresrc.h>\n\n"
           "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n\n";
    WriteFiles(out, files);
    WriteMenus(out);
    WriteAccelerators(out);
    WriteStrings(out);
    WriteDialogs(out);
    WriteVersion(out);
}
