#include "ResourcePictures.h"

platform::Bitmap BitmapOf(const IndexedPicture& picture) {
    platform::Bitmap bitmap(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint32_t rgb =
                picture.palette[picture.pixels[static_cast<std::size_t>(y) * picture.width + x]];
            bitmap.set_pixel(x, y,
                             {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                              static_cast<std::uint8_t>(rgb)});
        }
    }
    return bitmap;
}

platform::Icon IconOf(const IndexedPicture& picture) {
    return {BitmapOf(picture), picture.mask};
}
