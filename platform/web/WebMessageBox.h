// The modal message box on the page: a caption, the text and OK.
#pragma once

#include <string>

#include "framework/Task.h"

class CWebEventLoop;

// Shows the box; done gets IDOK once the player has closed it.
void ShowWebMessageBox(CWebEventLoop& loop, const std::string& caption, const std::string& text,
                       CCompletion<int> done);
