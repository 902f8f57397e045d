/*
 * Expands palette-indexed resource pictures into full-colour bitmaps; IconOf adds the picture's
 * mask to such a bitmap.
 */
#include "shell/ResourcePictures.h"

platform::Bitmap BitmapOf(const IndexedPicture& picture) {
    platform::Bitmap bitmap(picture.width, picture.height);
    // One pointer runs through the whole picture, so pixels must hold width * height indexes, row
    // after row without padding.
    const std::uint8_t* index = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        platform::Color* row = bitmap.row(y);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t rgb = picture.palette[*index++];
            // A palette entry is 0xRRGGBB: 0x7F00FF gives {127, 0, 255}.
            row[x] = {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                      static_cast<std::uint8_t>(rgb)};
        }
    }
    return bitmap;
}

platform::Icon IconOf(const IndexedPicture& picture) {
    return {BitmapOf(picture), {picture.mask.begin(), picture.mask.end()}};
}
