/*
 * Checks that drawing through a Canvas changes only pixels inside its clip region. One test runs
 * each operation of a table on a fresh bitmap and compares every pixel with the region; the others
 * check that the clip is cut to the bitmap and that the origin shifts drawing and clip rectangles
 * alike.
 */
#include "platform/Canvas.h"
#include "platform/PixelPicture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace pixel_picture;

namespace {

struct ClipCase {
    const char* name;
    std::function<void(Canvas&)> draw; // paints every pixel of a 12 x 12 canvas, or most of them
};

const ClipCase clip_cases[] = {
    {"wide line",
     [](Canvas& c) {
         for (int y = 0; y < 12; y += 3) {
             c.move_to(-2, y);
             c.line_to(14, y);
         }
     }},
    {"dotted line",
     [](Canvas& c) {
         c.select_pen({PenStyle::Dotted, 1, ink});
         for (int y = 0; y < 12; ++y) {
             c.move_to(-2, y);
             c.line_to(14, y);
         }
     }},
    {"rectangle", [](Canvas& c) { c.rectangle(-1, -1, 14, 14); }},
    {"fill_rect",
     [](Canvas& c) {
         c.fill_rect({-5, -5, 20, 20}, ink);
     }},
    {"set_pixel",
     [](Canvas& c) {
         for (int y = -1; y <= 12; ++y)
             for (int x = -1; x <= 12; ++x)
                 c.set_pixel(x, y, ink);
     }},
    {"text_out", [](Canvas& c) { c.text_out(-3, -2, "MMMM"); }},
    {"bit_blt",
     [](Canvas& c) {
         const Bitmap source(20, 20, ink);
         c.bit_blt(-4, -4, 20, 20, source, 0, 0);
     }},
};

// Every operation paints inside the clip region and nowhere else.
TEST(CanvasClip, EveryOperationHonoursTheClipRegion) {
    // Two separate rectangles, right and bottom exclusive: columns 2 to 5 and 7 to 9. Clipping to
    // their bounding box alone would let (8, 3) be painted and fail.
    Region clip(Rect{2, 2, 6, 6});
    clip.unite(Rect{7, 7, 10, 11});
    for (const ClipCase& c : clip_cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(12, 12, white);
        Canvas canvas(bitmap, {0, 0}, clip);
        canvas.select_pen({PenStyle::Solid, 3, ink});
        canvas.select_brush({fill});
        canvas.set_background_color(paper);
        c.draw(canvas);
        int painted_inside[2] = {0, 0};
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool changed = bitmap.pixel(x, y) != white;
                if (!clip.contains({x, y}))
                    EXPECT_FALSE(changed) << "painted outside the clip at " << x << "," << y;
                else if (changed)
                    ++painted_inside[x < 6 ? 0 : 1];
            }
        }
        // Without these two checks an operation that paints nothing, or only in the first
        // rectangle, would pass.
        EXPECT_GT(painted_inside[0], 0);
        EXPECT_GT(painted_inside[1], 0);
    }
}

TEST(CanvasClip, ClipIsKeptInsideTheBitmap) {
    Bitmap bitmap(4, 3, white);
    Canvas canvas(bitmap, {0, 0}, Region(Rect{-10, -10, 10, 10}));
    EXPECT_EQ(canvas.clip(), Region(bitmap.bounds()));
    // Five wide around row 1, the line reaches rows -1 to 3 of a bitmap that has rows 0 to 2.
    canvas.select_pen({PenStyle::Solid, 5, ink});
    canvas.move_to(-20, 1);
    canvas.line_to(20, 1); // must not write outside the bitmap
    EXPECT_EQ(bitmap.pixel(3, 2), ink);
}

// Logical (0, 0) is the device point at the origin; intersect_clip and exclude_clip take logical rectangles.
TEST(CanvasClip, OriginShiftsDrawingAndLogicalClipRectangles) {
    Bitmap bitmap(8, 6, white);
    Canvas canvas(bitmap, {3, 2}, Region(bitmap.bounds()));
    canvas.intersect_clip({0, 0, 4, 3});
    canvas.exclude_clip({1, 1, 2, 2});
    // In device terms the fill is {0, 0, 8, 6}, the whole bitmap, so the picture shows the clip
    // alone: {3, 2, 7, 5} without pixel (4, 3).
    canvas.fill_rect({-3, -2, 5, 4}, ink);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                   "........",
                                   "........",
                                   "...####.",
                                   "...#.##.",
                                   "...####.",
                                   "........",
                               }));
    canvas.set_pixel(0, 0, fill);
    EXPECT_EQ(bitmap.pixel(3, 2), fill);
}

} // namespace
