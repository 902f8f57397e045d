#pragma once

#include <array>
#include <cstdint>
#include <span>

// A picture of up to 16 colours as plain data, for whoever turns it into a bitmap or an icon. Its pixels
// and mask are the program's read-only data, made when it is compiled.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::array<std::uint32_t, 16> palette{}; // 0xRRGGBB
    std::span<const std::uint8_t> pixels;    // palette indices, row by row from the top left
    std::span<const std::uint8_t> mask;      // 1 where the screen shows through (icons); empty when opaque
};
