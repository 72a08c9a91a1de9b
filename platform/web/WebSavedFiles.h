// Saving on the page: the program writes its files into the page's memory, under names this
// prompt gave; each time one is written anew it is offered to the player as a download, which
// never replaces a file of theirs.
#pragma once

#include <set>
#include <string>

class CWebSavedFiles {
public:
    // Where the program is to write a file the player is to get as name.
    std::string PathFor(const std::string& proposedName);
    // Offers every such file opened for writing since it was last offered.
    void OfferWritten();

private:
    std::set<std::string> m_paths;
};
