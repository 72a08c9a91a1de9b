// The framework's own texts.
#include "FrameworkStrings.h"

#include <array>

#include "ResourceTables.h"

namespace {

constexpr std::array<StringResource, 19> Texts{{
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_OUT_OF_MEMORY, "Out of memory."},
    {AFX_IDP_FILE_NOT_FOUND, "Cannot open \"%1\".\nThe file does not exist."},
    {AFX_IDP_FAILED_TO_OPEN, "Cannot open \"%1\"."},
    {AFX_IDP_FAILED_TO_SAVE, "Cannot save \"%1\"."},
    {AFX_IDS_FILE_NOT_FOUND, "The file does not exist."},
    {AFX_IDS_FILE_DANGLING_LINK, "It is a link to a file that does not exist."},
    {AFX_IDS_FILE_NO_FOLDER, "The folder does not exist."},
    {AFX_IDS_FILE_NOT_A_FILE, "It is not a regular file."},
    {AFX_IDS_FILE_IS_A_FOLDER, "It is a folder, not a file."},
    {AFX_IDS_FILE_ACCESS_DENIED, "Permission denied."},
    {AFX_IDS_FILE_READ_ONLY_FS, "The file system is read-only."},
    {AFX_IDS_FILE_DISK_FULL, "There is no space left on the device."},
    {AFX_IDS_FILE_NAME_TOO_LONG, "The name, or a part of it, is too long."},
    {AFX_IDS_FILE_SYSTEM_ERROR, "%1."},
}};

}  // namespace

const char* FrameworkString(UINT id) {
    for (const StringResource& entry : Texts) {
        if (entry.id == id) {
            return entry.text;
        }
    }
    return nullptr;
}
