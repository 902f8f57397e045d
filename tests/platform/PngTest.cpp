#include "platform/Png.h"
#include "support/GoldenPicture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <string>

using namespace platform;

namespace {

Bitmap test_picture(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.set_pixel(x, y,
                             {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                              static_cast<std::uint8_t>((x ^ y) * 5)});
    return bitmap;
}

TEST(Png, RoundTripThroughAFileKeepsEveryPixel) {
    const Bitmap bitmap = test_picture(37, 23);
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "png_round_trip.png";
    ASSERT_TRUE(write_png(file, bitmap));
    const auto read = read_png(file);
    ASSERT_TRUE(read) << read.error().reason;
    EXPECT_EQ(*read, bitmap);
    std::filesystem::remove(file);
}

// A shot is a part of the framebuffer: the area is cut out, and clipped to the bitmap.
TEST(Png, EncodesAnAreaOfTheBitmap) {
    const Bitmap bitmap = test_picture(20, 10);
    const auto part = decode_png(encode_png(bitmap, {3, 2, 30, 7}));
    ASSERT_TRUE(part) << part.error().reason;
    ASSERT_EQ(part->width(), 17);
    ASSERT_EQ(part->height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 17; ++x)
            ASSERT_EQ(part->pixel(x, y), bitmap.pixel(x + 3, y + 2));
    EXPECT_TRUE(encode_png(bitmap, {30, 0, 40, 5}).empty()) << "nothing of the bitmap in the area";
}

// What the header chunks of a PNG file say of its pixels.
struct PngHeader {
    int bit_depth = 0;
    int colour_type = -1;
    std::size_t palette_entries = 0;
};

PngHeader header_of(const std::vector<std::uint8_t>& png) {
    const auto big_endian = [&](std::size_t at) {
        return std::size_t{png[at]} << 24 | std::size_t{png[at + 1]} << 16 | std::size_t{png[at + 2]} << 8 |
               png[at + 3];
    };
    PngHeader header;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::size_t length = big_endian(at);
        const std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (type == "IHDR") {
            header.bit_depth = png[at + 16];
            header.colour_type = png[at + 17];
        } else if (type == "PLTE") {
            header.palette_entries = length / 3;
        }
        at += 12 + length;
    }
    return header;
}

// A picture of exactly `colours` colours; pairs of rows repeat, and widths are not whole bytes at the
// lower bit depths.
Bitmap picture_of_colours(int colours) {
    Bitmap bitmap(37, 16);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const int k = (x + bitmap.width() * (y / 2)) % colours;
            bitmap.set_pixel(x, y, {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(k >> 8), 200});
        }
    return bitmap;
}

constexpr int png_rgb = 2;
constexpr int png_palette = 3;

// Pictures of at most 256 colours are written with a palette of just their colours, at the smallest bit
// depth that holds it; more colours take RGB. Either way every pixel comes back.
TEST(Png, PaletteUpTo256ColoursAndRgbBeyond) {
    const struct {
        int colours;
        int colour_type;
        int bit_depth;
    } cases[] = {{1, png_palette, 1},   {2, png_palette, 1},  {3, png_palette, 2},  {4, png_palette, 2},
                 {5, png_palette, 4},   {16, png_palette, 4}, {17, png_palette, 8}, {255, png_palette, 8},
                 {256, png_palette, 8}, {257, png_rgb, 8},    {296, png_rgb, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.colours) + " colours");
        const Bitmap bitmap = picture_of_colours(c.colours);
        const std::vector<std::uint8_t> png = encode_png(bitmap);
        const PngHeader header = header_of(png);
        EXPECT_EQ(header.colour_type, c.colour_type);
        EXPECT_EQ(header.bit_depth, c.bit_depth);
        EXPECT_EQ(header.palette_entries, c.colour_type == png_palette ? std::size_t(c.colours) : 0);
        const auto decoded = decode_png(png);
        ASSERT_TRUE(decoded) << decoded.error().reason;
        EXPECT_EQ(test_support::picture_difference(*decoded, bitmap), "");
    }
}

// Runs of one colour of every length from 1 to 12, starting at every offset of a row and ending at its
// right edge, so that a run that is read several pixels at a time is cut off where it should be. Each colour
// differs from the one before in a single byte, the blue, red or green one.
TEST(Png, RunsOfEveryLengthKeepEveryPixel) {
    constexpr Color colours[] = {{10, 20, 30}, {10, 20, 31}, {11, 20, 31}, {11, 21, 31}};
    Bitmap bitmap(79, 24);
    for (int y = 0; y < bitmap.height(); ++y) {
        int x = bitmap.width() - 1 - y; // the first run starts at a different offset in each row
        for (int run = 1, colour = 0; x >= 0; ++run, colour = (colour + 1) % 4)
            for (int k = 0; k < (run - 1) % 12 + 1 && x >= 0; ++k)
                bitmap.set_pixel(x--, y, colours[colour]);
    }
    const auto decoded = decode_png(encode_png(bitmap));
    ASSERT_TRUE(decoded) << decoded.error().reason;
    EXPECT_EQ(test_support::picture_difference(*decoded, bitmap), "");
}

// The colours counted are those of the area written, not of the whole bitmap.
TEST(Png, PaletteOfTheAreaOnly) {
    const Bitmap bitmap = picture_of_colours(296);
    const Rect area{0, 2, 37, 4}; // one pair of rows: 37 colours
    const std::vector<std::uint8_t> png = encode_png(bitmap, area);
    EXPECT_EQ(header_of(png).colour_type, png_palette);
    EXPECT_EQ(header_of(png).palette_entries, 37u);
    const auto decoded = decode_png(png);
    ASSERT_TRUE(decoded) << decoded.error().reason;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(decoded->pixel(x, y), bitmap.pixel(x, y + 2));
}

// An icon keeps its colours, and the pixels of its mask become fully transparent; read back through
// libpng's own RGBA reader, which keeps the alpha that decode_png drops.
TEST(Png, IconWithAMaskIsWrittenWithTransparentPixels) {
    Icon icon{test_picture(9, 5), std::vector<std::uint8_t>(9 * 5, 0)};
    for (int x = 0; x < 9; ++x)
        icon.mask[static_cast<std::size_t>(2 * 9 + x)] = 1; // the middle row
    icon.mask[0] = 1;
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "png_icon.png";
    ASSERT_TRUE(write_png(file, icon));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0) << image.message;
    ASSERT_EQ(image.width, 9u);
    ASSERT_EQ(image.height, 5u);
    EXPECT_NE(image.format & PNG_FORMAT_FLAG_ALPHA, 0u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr), 0) << image.message;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 9; ++x) {
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(y * 9 + x) * 4];
            const Color c = icon.picture.pixel(x, y);
            ASSERT_EQ(p[3], icon.is_transparent(x, y) ? 0 : 255) << x << "," << y;
            if (!icon.is_transparent(x, y)) {
                ASSERT_EQ((Color{p[0], p[1], p[2]}), c) << x << "," << y;
            }
        }
    }
    std::filesystem::remove(file);

    EXPECT_FALSE(write_png(file, Icon{test_picture(3, 3), std::vector<std::uint8_t>(4, 0)}))
        << "a mask that does not cover the picture";
}

TEST(Png, BrokenInputIsReportedNotRead) {
    const std::vector<std::uint8_t> not_png{'h', 'e', 'l', 'l', 'o', '.', '.', '.', '.'};
    const auto notDecoded = decode_png(not_png);
    ASSERT_FALSE(notDecoded);
    EXPECT_EQ(notDecoded.error().reason, "not a PNG file");

    std::vector<std::uint8_t> cut = encode_png(test_picture(40, 40));
    cut.resize(cut.size() / 2);
    const auto cutDecoded = decode_png(cut);
    ASSERT_FALSE(cutDecoded);
    EXPECT_FALSE(cutDecoded.error().reason.empty());

    const auto missing = read_png("/nonexistent/picture.png");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().reason, "/nonexistent/picture.png: cannot open");
    EXPECT_FALSE(write_png("/nonexistent/picture.png", test_picture(2, 2)));
}

} // namespace
