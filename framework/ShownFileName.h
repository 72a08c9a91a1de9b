// A file's name as a message shows it: on one line, and short enough for the box to fit the screen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The longest name a message shows, in characters.
inline constexpr std::size_t ShownFileNameLength = 60;

// path as a message shows it. Control characters, and the invisible ones that break a line or
// turn text around, are written as escapes (\n, \t, \x1b, \u2028); so is each byte that is not
// part of valid UTF-8. A name longer than maxLength characters, escapes counted as shown, keeps
// its start and its end around an ellipsis; no character or escape is ever cut.
std::string ShownFileName(std::string_view path, std::size_t maxLength = ShownFileNameLength);
