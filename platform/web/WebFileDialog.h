// Open on the page: the browser's file picker, the chosen file copied into the page's memory,
// where the program opens it by name; it is deleted again once Open has handled it.
#pragma once

#include "framework/FileDialog.h"

class CWebEventLoop;

// done gets the chosen file's path in the page's memory, or nothing when the player cancelled
// or the file could not be had, which a box over the frame then explains.
void PromptOpenFile(CWebEventLoop& loop, CCompletion<FileName> done);
