#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

// Resource names are matched without regard to case, as the resource compiler stored them in capitals.
inline bool SameResourceName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
