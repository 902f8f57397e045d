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

} // namespace platform
