#pragma once

#include <string>
#include <string_view>

namespace platform {

// The system's wide (UTF-16) texts to and from the UTF-8 of the rest of the program.
std::wstring wide_text(std::string_view utf8);
std::string utf8_text(std::wstring_view wide);

} // namespace platform
