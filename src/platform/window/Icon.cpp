/*
 * Enlarges icons by walking the target and dividing back to the source pixel: at factor 4, columns
 * 4 to 7 all read column 1.
 */
#include "platform/window/Icon.h"

namespace platform {

Icon enlarged(const Icon& icon, int factor) {
    const int width = icon.picture.width() * factor;
    const int height = icon.picture.height() * factor;
    Icon big{Bitmap(width, height), {}};
    // resize() fills with zeros, so the loop writes just the transparent pixels.
    if (!icon.mask.empty())
        big.mask.resize(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            big.picture.set_pixel(x, y, icon.picture.pixel(x / factor, y / factor));
            if (icon.is_transparent(x / factor, y / factor))
                big.mask[static_cast<std::size_t>(y) * width + x] = 1;
        }
    }
    return big;
}

} // namespace platform
