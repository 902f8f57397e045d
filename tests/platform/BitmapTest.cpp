#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace platform;

namespace {

// Small pictures live on the heap, those from 512 KiB up (400 x 437, but not 400 x 436) in blocks mapped
// on their own, the last two reaching over one and over two huge pages: each size is filled, copied,
// compared, moved and assigned the same way, and its last pixel is written and read, so that a block cut too
// short shows.
TEST(Bitmap, EverySizeFillsCopiesAndComparesByItsPixels) {
    constexpr Color grey{192, 192, 192};
    constexpr Color red{255, 0, 0};
    const struct {
        int width;
        int height;
    } sizes[] = {{1, 2}, {37, 23}, {400, 436}, {400, 437}, {640, 480}, {1024, 768}, {1000, 1500}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Bitmap bitmap(size.width, size.height, grey);
        const int right = size.width - 1;
        const int bottom = size.height - 1;
        EXPECT_EQ(bitmap.pixel(0, 0), grey);
        EXPECT_EQ(bitmap.pixel(right, bottom), grey);
        EXPECT_EQ(bitmap.pixels().size(), static_cast<std::size_t>(size.width) * size.height);

        Bitmap copy = bitmap;
        EXPECT_EQ(copy, bitmap);
        copy.set_pixel(right, bottom, red);
        EXPECT_NE(copy, bitmap) << "a copy has pixels of its own";
        EXPECT_EQ(bitmap.pixel(right, bottom), grey);

        Bitmap moved = std::move(copy);
        EXPECT_EQ(moved.pixel(right, bottom), red);
        bitmap = moved;
        EXPECT_EQ(bitmap, moved);
        bitmap = Bitmap(size.width, size.height, red);
        EXPECT_EQ(bitmap.pixel(0, 0), red);
        EXPECT_NE(bitmap, Bitmap(size.height, size.width, red)) << "same pixels, other shape";
    }
}

TEST(Bitmap, EmptyBitmapsAreEqual) {
    EXPECT_EQ(Bitmap(), Bitmap(0, 0));
    EXPECT_EQ(Bitmap(-3, 5).width(), 0);
    EXPECT_EQ(Bitmap(-3, 5).pixels().size(), 0u);
}

} // namespace
