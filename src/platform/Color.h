#pragma once

#include <cstdint>

namespace platform {

// A 24-bit RGB colour. Three bytes with no padding, so that a row of a Bitmap is a plain RGB24 row for
// PNG and for the presenter.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

static_assert(sizeof(Color) == 3);

} // namespace platform
