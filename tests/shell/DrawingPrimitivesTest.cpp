#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"

#include <gtest/gtest.h>

namespace {

using platform::Bitmap;
using platform::Canvas;
using platform::Color;

constexpr Color Paper{1, 2, 3};

int CountOf(const Bitmap& bitmap, Color color) {
    int count = 0;
    for (Color c : bitmap.pixels())
        count += c == color;
    return count;
}

// Every primitive leaves the canvas's pen and brush as it found them.
TEST(DrawingPrimitives, PenAndBrushAreSelectedAgainAfterEveryCall) {
    Bitmap bitmap(40, 40, Paper);
    Canvas canvas(bitmap);
    const platform::Pen pen{platform::PenStyle::Solid, 2, Green};
    const platform::Brush brush{Cyan};
    canvas.select_pen(pen);
    canvas.select_brush(brush);
    DrawLine(canvas, 1, 1, 30, 30, LineStyle::Dotted, 1, Red);
    EXPECT_EQ(canvas.pen(), pen);
    FillBox(canvas, 2, 2, 20, 20, 3, Red);
    EXPECT_EQ(canvas.pen(), pen);
    EXPECT_EQ(canvas.brush(), brush);
    DrawFrame(canvas, 5, 5, 25, 25, 2, Blue);
    EXPECT_EQ(canvas.pen(), pen);
    EXPECT_EQ(canvas.position(), (platform::Point{5, 5}));
}

TEST(DrawingPrimitives, FrameOfZeroWidthIsOneLineTracedTwice) {
    Bitmap bitmap(20, 20, Paper);
    Canvas canvas(bitmap);
    DrawFrame(canvas, 4, 3, 4, 12, 1, Red);
    // Down and back up: every pixel from 3 to 12, both ends included, and nothing beside the line.
    EXPECT_EQ(CountOf(bitmap, Red), 10);
    for (int y = 3; y <= 12; ++y)
        EXPECT_EQ(bitmap.pixel(4, y), Red) << y;
}

TEST(DrawingPrimitives, FrameCornersAreAllPainted) {
    Bitmap bitmap(20, 20, Paper);
    Canvas canvas(bitmap);
    DrawFrame(canvas, 2, 3, 12, 9, 1, Red);
    for (auto [x, y] : {std::pair{2, 3}, {12, 3}, {12, 9}, {2, 9}})
        EXPECT_EQ(bitmap.pixel(x, y), Red) << x << "," << y;
    EXPECT_EQ(CountOf(bitmap, Red), 2 * 10 + 2 * 6);
}

// A FillBox over an earlier picture leaves a light-grey inside and its border, whatever was there.
TEST(DrawingPrimitives, FillBoxClearsItsInside) {
    Bitmap bitmap(34, 30, Paper);
    Canvas canvas(bitmap);
    DrawLine(canvas, 0, 15, 34, 15, LineStyle::Solid, 5, Blue);
    FillBox(canvas, 1, 1, 29, 29, 3, Red);
    for (int y = 3; y < 27; ++y)
        for (int x = 3; x < 27; ++x)
            ASSERT_EQ(bitmap.pixel(x, y), LightGrey) << x << "," << y;
    for (int i = 1; i < 28; ++i) {
        EXPECT_EQ(bitmap.pixel(i, 1), Red);
        EXPECT_EQ(bitmap.pixel(1, i), Red);
        EXPECT_EQ(bitmap.pixel(i, 28), Red);
        EXPECT_EQ(bitmap.pixel(28, i), Red);
    }
    EXPECT_EQ(bitmap.pixel(0, 15), Red);   // the 3-pixel outline is centred on the edge at x = 1
    EXPECT_EQ(bitmap.pixel(31, 15), Blue); // outside the box
}

// A frame drawn again in light grey over an earlier one of the same place and width removes it.
TEST(DrawingPrimitives, LightGreyFrameErasesAnEarlierFrame) {
    Bitmap bitmap(30, 30, LightGrey);
    Canvas canvas(bitmap);
    DrawFrame(canvas, 5, 5, 20, 18, 3, Red);
    EXPECT_GT(CountOf(bitmap, Red), 0);
    DrawFrame(canvas, 5, 5, 20, 18, 3, LightGrey);
    EXPECT_EQ(CountOf(bitmap, LightGrey), 30 * 30);
}

TEST(DrawingPrimitives, DottedLineShowsItsPattern) {
    Bitmap bitmap(30, 3, Paper);
    Canvas canvas(bitmap);
    canvas.set_background_color(LightGrey);
    DrawLine(canvas, 0, 1, 24, 1, LineStyle::Dotted, 1, Magenta);
    EXPECT_GT(CountOf(bitmap, Magenta), 0);
    EXPECT_GT(CountOf(bitmap, LightGrey), 0); // the gaps take the background on an opaque canvas
    EXPECT_EQ(CountOf(bitmap, Magenta) + CountOf(bitmap, LightGrey), 24);
}

TEST(NumberText, RightAlignedInItsField) {
    EXPECT_EQ(NumberText(7, 2), " 7");
    EXPECT_EQ(NumberText(35, 2), "35");
    EXPECT_EQ(NumberText(19, 3), " 19");
    EXPECT_EQ(NumberText(1234, 3), "1234");
    EXPECT_EQ(NumberText(0, 3), "  0");
}

} // namespace
