#pragma once

#include "platform/Bitmap.h"
#include "platform/Color.h"

#include <string>
#include <vector>

// Pixel tests compare a small bitmap with a picture drawn in characters, one string a row, so that a
// failure shows the whole picture.
namespace pixel_picture {

inline constexpr platform::Color white{255, 255, 255};
inline constexpr platform::Color ink{255, 0, 0};       // '#': pens, text
inline constexpr platform::Color paper{192, 192, 192}; // 'o': background colour of text and dotted gaps
inline constexpr platform::Color fill{0, 0, 255};      // 'b': brushes

inline char symbol(platform::Color c) {
    if (c == white)
        return '.';
    if (c == ink)
        return '#';
    if (c == paper)
        return 'o';
    if (c == fill)
        return 'b';
    return '?';
}

inline std::vector<std::string> picture(const platform::Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.width(); ++x)
            row += symbol(bitmap.pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

} // namespace pixel_picture
