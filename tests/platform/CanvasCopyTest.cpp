#include "platform/Canvas.h"
#include "platform/PixelPicture.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace pixel_picture;

namespace {

// A 4 x 3 source whose pixels all differ: pattern(x, y) tells where a copied pixel came from.
Color pattern(int x, int y) {
    return {static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(20 + y), 7};
}

Bitmap pattern_bitmap() {
    Bitmap source(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            source.set_pixel(x, y, pattern(x, y));
    return source;
}

struct CopyCase {
    const char* name;
    Point to;
    Rect from;     // in the source: left, top and size
    Rect expected; // destination pixels that change, with (to - from.left/top) the source offset
};

const CopyCase copy_cases[] = {
    {"whole source", {2, 1}, Rect::from_size(0, 0, 4, 3), Rect::from_size(2, 1, 4, 3)},
    {"part of the source", {5, 4}, Rect::from_size(1, 1, 2, 2), Rect::from_size(5, 4, 2, 2)},
    {"area reaching past the source copies only what the source has",
     {1, 1},
     Rect::from_size(2, 1, 5, 5),
     Rect::from_size(1, 1, 2, 2)},
    {"destination partly outside the bitmap",
     {6, 5},
     Rect::from_size(0, 0, 4, 3),
     Rect::from_size(6, 5, 2, 1)},
};

TEST(CanvasCopy, BitBltReplacesTheDestinationPixels) {
    const Bitmap source = pattern_bitmap();
    for (const CopyCase& c : copy_cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(8, 6, white);
        Canvas canvas(bitmap);
        canvas.bit_blt(c.to.x, c.to.y, c.from.width(), c.from.height(), source, c.from.left, c.from.top);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                const Color expected = c.expected.contains(Point{x, y})
                                           ? pattern(x - c.to.x + c.from.left, y - c.to.y + c.from.top)
                                           : white;
                ASSERT_EQ(bitmap.pixel(x, y), expected) << "at " << x << "," << y;
            }
    }
}

// From a memory canvas with an origin of its own, to a canvas with another origin.
TEST(CanvasCopy, BitBltBetweenCanvasesUsesBothOrigins) {
    Bitmap memory = pattern_bitmap();
    const Canvas source(memory, {1, 1}, Region(memory.bounds()));
    Bitmap bitmap(8, 6, white);
    Canvas canvas(bitmap, {2, 2}, Region(bitmap.bounds()));
    canvas.bit_blt(0, 0, 2, 2, source, 0, 0);
    EXPECT_EQ(bitmap.pixel(2, 2), pattern(1, 1));
    EXPECT_EQ(bitmap.pixel(3, 3), pattern(2, 2));
    EXPECT_EQ(bitmap.pixel(4, 4), white);
}

// Copying within one bitmap over an overlapping area moves the picture as a whole.
TEST(CanvasCopy, OverlappingCopyWithinOneBitmap) {
    Bitmap bitmap = pattern_bitmap();
    Canvas canvas(bitmap);
    canvas.bit_blt(1, 1, 3, 2, bitmap, 0, 0);
    for (int y = 1; y < 3; ++y)
        for (int x = 1; x < 4; ++x)
            EXPECT_EQ(bitmap.pixel(x, y), pattern(x - 1, y - 1)) << "at " << x << "," << y;
    EXPECT_EQ(bitmap.pixel(0, 1), pattern(0, 1));
}

} // namespace
