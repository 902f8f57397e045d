#include "Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace platform;

namespace {

Bitmap test_picture(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.set_pixel(x, y, {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                                    static_cast<std::uint8_t>((x ^ y) * 5)});
    return bitmap;
}

TEST(Png, RoundTripThroughAFileKeepsEveryPixel) {
    const Bitmap bitmap = test_picture(37, 23);
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "png_round_trip.png";
    ASSERT_EQ(write_png(file, bitmap), "");
    std::string error;
    const std::optional<Bitmap> read = read_png(file, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, bitmap);
    std::filesystem::remove(file);
}

// A shot is a part of the framebuffer: the area is cut out, and clipped to the bitmap.
TEST(Png, EncodesAnAreaOfTheBitmap) {
    const Bitmap bitmap = test_picture(20, 10);
    std::string error;
    const std::optional<Bitmap> part = decode_png(encode_png(bitmap, {3, 2, 30, 7}), error);
    ASSERT_TRUE(part) << error;
    ASSERT_EQ(part->width(), 17);
    ASSERT_EQ(part->height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_EQ(part->pixel(x, y), bitmap.pixel(x + 3, y + 2));
    EXPECT_TRUE(encode_png(bitmap, {30, 0, 40, 5}).empty()) << "nothing of the bitmap in the area";
}

TEST(Png, BrokenInputIsReportedNotRead) {
    std::string error;
    const std::vector<std::uint8_t> not_png{'h', 'e', 'l', 'l', 'o', '.', '.', '.', '.'};
    EXPECT_FALSE(decode_png(not_png, error));
    EXPECT_EQ(error, "not a PNG file");

    std::vector<std::uint8_t> cut = encode_png(test_picture(40, 40));
    cut.resize(cut.size() / 2);
    error.clear();
    EXPECT_FALSE(decode_png(cut, error));
    EXPECT_FALSE(error.empty());

    error.clear();
    EXPECT_FALSE(read_png("/nonexistent/picture.png", error));
    EXPECT_EQ(error, "/nonexistent/picture.png: cannot open");
    EXPECT_NE(write_png("/nonexistent/picture.png", test_picture(2, 2)), "");
}

} // namespace
