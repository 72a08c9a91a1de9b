// Open on the page: the browser's file picker, the chosen file copied into the page's memory,
// where the program opens it by name.
#pragma once

#include <optional>
#include <string>

class CWebPlatform;

// The chosen file's path in the page's memory, or nothing when the player cancelled.
std::optional<std::string> PromptOpenFile(CWebPlatform& platform);
