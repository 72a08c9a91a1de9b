// Text as a resource script reads it.
#pragma once

#include <string>
#include <string_view>

// utf8 as a quoted string of a script in code page 65001: a quote doubled, a backslash, newline
// and tab written as their escapes (so "\n"-separated fields stay fields), other control
// characters as three-digit octal escapes.
std::string RcQuoted(std::string_view utf8);
