#pragma once

#include "platform/Bitmap.h"

#include <cstdint>
#include <vector>

namespace platform {

// A picture with the pixels where the screen shows through: mask holds 1 there, row by row, or is empty
// for an opaque picture.
struct Icon {
    Bitmap picture;
    std::vector<std::uint8_t> mask;

    bool is_transparent(int x, int y) const {
        return !mask.empty() && mask[static_cast<std::size_t>(y) * picture.width() + x] != 0;
    }
};

// The icon enlarged by a whole factor, each pixel a factor x factor square (nearest neighbour), so that
// a larger copy shows exactly the pixels of the small one.
Icon enlarged(const Icon& icon, int factor);

// The sizes a program's icon comes in for the desktop, as factors of its own size: 32 x 32 pixels and
// copies 64, 128 and 256 pixels wide, as an icon theme holds them.
inline constexpr int icon_theme_factors[] = {1, 2, 4, 8};

} // namespace platform
