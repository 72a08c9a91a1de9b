// Text between the layer and the API: UTF-8 in the layer, UTF-16 at every W function.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view text);
std::string Narrow(std::wstring_view text);
