/*
 * Checks which pixels Canvas::rectangle paints with its outline and its fill, and that it leaves
 * the current position alone. A table compares exact pictures for several pens, a sweep over small
 * sizes checks the covered box with a shifted origin, and a last test draws over an old picture.
 * In the pictures '#' is ink, 'o' is paper in the gaps of a dotted outline, 'b' is the brush's
 * fill and '.' is white.
 */
#include "platform/Canvas.h"
#include "platform/PixelPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace pixel_picture;

namespace {

// One call of rectangle with its pen, and the 9 x 8 picture it must leave. The brush and the
// background colour are the same for all cases.
struct RectangleCase {
    const char* name;
    Pen pen;
    Rect rect; // as passed: left, top, right, bottom
    std::vector<std::string> expected;
};

// Width 2 on {2, 2, 7, 7}: the thin outline is x = 2..6, and the extra pixel goes left and up, so
// the left side covers 1..2, the right side 5..6, and fill is left at 3..4. The dotted outline is
// one run of 12 pixels: unlike separate line_to calls, its pattern does not restart at the
// corners, so the paper run that begins at (4, 1) turns the corner and ends at (5, 2).
const RectangleCase rectangle_cases[] = {
    {"1-pixel outline on x = l..r-1, y = t..b-1, fill inside it",
     {PenStyle::Solid, 1, ink},
     {1, 1, 6, 5},
     {".........", ".#####...", ".#bbb#...", ".#bbb#...", ".#####...", ".........", ".........",
      "........."}},
    {"corners given the other way round",
     {PenStyle::Solid, 1, ink},
     {6, 5, 1, 1},
     {".........", ".#####...", ".#bbb#...", ".#bbb#...", ".#####...", ".........", ".........",
      "........."}},
    {"width 2 outline centred on that outline, the extra pixel outwards at top and left",
     {PenStyle::Solid, 2, ink},
     {2, 2, 7, 7},
     {".........", ".######..", ".######..", ".##bb##..", ".##bb##..", ".######..", ".######..",
      "........."}},
    {"width 3 outline centred on that outline",
     {PenStyle::Solid, 3, ink},
     {2, 2, 7, 7},
     {".........", ".#######.", ".#######.", ".#######.", ".###b###.", ".#######.", ".#######.",
      ".#######."}},
    {"a box one pixel wide shows only its outline",
     {PenStyle::Solid, 1, ink},
     {3, 1, 4, 7},
     {".........", "...#.....", "...#.....", "...#.....", "...#.....", "...#.....", "...#.....",
      "........."}},
    {"an empty rectangle paints nothing",
     {PenStyle::Solid, 3, ink},
     {3, 1, 3, 7},
     {".........", ".........", ".........", ".........", ".........", ".........", ".........",
      "........."}},
    {"dotted outline clockwise from the top-left corner",
     {PenStyle::Dotted, 1, ink},
     {1, 1, 6, 4},
     {".........", ".###oo...", ".obbbo...", ".oo###...", ".........", ".........", ".........",
      "........."}},
};

TEST(CanvasRectangle, PixelRules) {
    for (const RectangleCase& c : rectangle_cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(9, 8, white);
        Canvas canvas(bitmap);
        canvas.select_pen(c.pen);
        canvas.select_brush({fill});
        canvas.set_background_color(paper);
        // No case has a corner here, so a rectangle that moved the position to one of its corners
        // would be noticed.
        canvas.move_to(8, 7);
        canvas.rectangle(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom);
        EXPECT_EQ(picture(bitmap), c.expected);
        EXPECT_EQ(canvas.position(), (Point{8, 7})) << "rectangle does not move the current position";
    }
}

// With a 1-pixel pen, solid or dotted, a rectangle paints every pixel of x = left..right-1, y = top..bottom-1
// and nothing else, whatever its size and wherever the canvas origin lies: the fill stops short of the
// right and bottom edges as the outline does.
TEST(CanvasRectangle, PaintsExactlyTheBoxShortOfItsRightAndBottomEdges) {
    for (const PenStyle style : {PenStyle::Solid, PenStyle::Dotted}) {
        // Sizes 1 and 2 leave no room for fill between the sides, so they check that the outline
        // alone covers the box.
        for (int width = 1; width <= 5; ++width) {
            for (int height = 1; height <= 5; ++height) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) +
                             (style == PenStyle::Dotted ? " dotted" : " solid"));
                Bitmap bitmap(12, 12, white);
                Canvas canvas(bitmap);
                // With this origin the rectangle's corner (1, 2) lands on bitmap pixel (4, 4),
                // where the test below expects the box to start.
                canvas.set_origin({3, 2});
                canvas.select_pen({style, 1, ink});
                canvas.select_brush({fill});
                canvas.set_background_color(paper);
                canvas.rectangle(1, 2, 1 + width, 2 + height);
                std::vector<std::string> painted, expected;
                for (int y = 0; y < bitmap.height(); ++y) {
                    painted.emplace_back();
                    expected.emplace_back();
                    for (int x = 0; x < bitmap.width(); ++x) {
                        const bool inside = x >= 4 && x < 4 + width && y >= 4 && y < 4 + height;
                        // Ink, paper and fill all count as painted; the test asks where there is
                        // paint, not which. This works as long as none of the three is white.
                        painted.back() += bitmap.pixel(x, y) == white ? '.' : 'x';
                        expected.back() += inside ? 'x' : '.';
                    }
                }
                EXPECT_EQ(painted, expected);
            }
        }
    }
}

// A second rectangle over the same place clears everything drawn inside the first.
TEST(CanvasRectangle, RedrawClearsTheInside) {
    Bitmap bitmap(9, 8, white);
    Canvas canvas(bitmap);
    canvas.select_pen({PenStyle::Solid, 3, ink});
    canvas.select_brush({fill});
    canvas.rectangle(1, 1, 8, 7);
    const std::vector<std::string> first = picture(bitmap);
    canvas.select_pen({PenStyle::Solid, 1, paper});
    // Paints x = 2..6 on y = 3. The wide outline leaves fill at x = 3..5, so the line spoils the
    // outline's inner edge at 2 and 6 as well, and the redraw has to restore both outline and
    // fill.
    canvas.move_to(2, 3);
    canvas.line_to(7, 3);
    canvas.select_pen({PenStyle::Solid, 3, ink});
    canvas.rectangle(1, 1, 8, 7);
    EXPECT_EQ(picture(bitmap), first);
}

} // namespace
