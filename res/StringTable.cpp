// The program's string table. A command's string is its status-bar prompt, then "\n" and a
// short tooltip text, which this program never shows (it has no toolbar).
#include <array>

#include "res/PrismelResources.h"
#include "res/resource.h"

namespace {

constexpr std::array<StringResource, 10> Strings{{
    // Window title, document name, file-new name, filter name, filter extension, file type id,
    // file type name.
    {IDR_MAINFRAME, "Prismel\n\nPrisme\n\n\nPrismel.Document\nPrisme Document"},
    {ID_OPTIONS_BOARDSIZE, "Set board size\nSet board"},
    {ID_OPTIONS_MARBLES, "Set number of marbles\nSet marbles"},
    {ID_OPTIONS_SHOWACTUAL, "Show hidden marbles\nShow marbles"},
    {ID_GAME_DONE, "Finish Game\nDone"},
    {AFX_IDS_APP_TITLE, "Prismel"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    {ID_APP_EXIT, "Quit game\nExit"},
}};

}  // namespace

constinit const std::span<const StringResource> PrismelStrings{Strings};
