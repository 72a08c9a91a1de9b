// The framework's own texts.
#include "FrameworkStrings.h"

#include <array>

#include "Resources.h"

namespace {

constexpr std::array<StringResource, 10> Texts{{
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FILE_NOT_FOUND, "Cannot open \"%1\".\nThe file does not exist."},
    {AFX_IDP_OPEN_NOT_A_FILE, "Cannot open \"%1\".\nIt is not a regular file."},
    {AFX_IDP_FAILED_TO_OPEN, "Cannot open \"%1\".\nThe file could not be read."},
    {AFX_IDP_SAVE_NOT_A_FILE, "Cannot save \"%1\".\nIt is not a regular file."},
    {AFX_IDP_FAILED_TO_SAVE, "Cannot save \"%1\".\nThe file could not be written."},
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
