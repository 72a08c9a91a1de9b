// The modal message box on the page: a caption, the text and OK.
#pragma once

#include <string>

class CWebPlatform;

// Returns IDOK once the player has closed the box.
int ShowWebMessageBox(CWebPlatform& platform, const std::string& caption, const std::string& text);
