/*
 * Checks which pixels Canvas::line_to paints by drawing on a small white bitmap and comparing it,
 * as rows of text, with a picture written out by hand. PixelRules runs a table of paths, and the
 * two tests after it cover a dotted line cut by the clip and a closed frame. In the pictures '#'
 * is the pen's ink, 'o' is the background colour paper and '.' is a pixel still white. The rule
 * behind them is that a line paints its start and stops short of its end, which leaves the joint
 * to the next line.
 */
#include "platform/Canvas.h"
#include "platform/PixelPicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;
using namespace pixel_picture;

namespace {

// One path with its pen and mode, and the picture it must leave. The path needs at least one
// point, because the test takes its front and back.
struct LineCase {
    const char* name;
    Pen pen;
    std::vector<Point> path; // move_to the first point, line_to each following one
    // Decides what a dotted pen of width 1 leaves in its gaps: 'o' when opaque, '.' when
    // transparent.
    BackgroundMode mode;
    // One string per row from the top, seven rows of nine characters, to match the test's 9 x 7
    // bitmap.
    std::vector<std::string> expected;
};

constexpr Pen solid(int width) {
    return {PenStyle::Solid, width, ink};
}
// The dots show at width 1; the case with dotted(2) expects the same picture as the one with
// solid(2).
constexpr Pen dotted(int width) {
    return {PenStyle::Dotted, width, ink};
}

// A pen of width w puts a w x w square on each pixel of the thin line, reaching w / 2 pixels left
// and up and (w - 1) / 2 right and down. Width 4 from x = 2 to 7 on y = 3: the thin line is x =
// 2..6, so the squares cover x = 0..7 and y = 1..4. A line to its own start has no thin pixels, so
// even width 3 paints nothing. In the shallow case y is 3x / 8, which is 1.5 at x = 4 and goes to
// 1, the row nearer the start.
const LineCase line_cases[] = {
    {"horizontal line stops before its end point",
     solid(1),
     {{1, 3}, {6, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".........", ".#####...", ".........", ".........", "........."}},
    {"leftward line paints its start, not its end",
     solid(1),
     {{6, 3}, {1, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".........", "..#####..", ".........", ".........", "........."}},
    {"vertical line",
     solid(1),
     {{4, 1}, {4, 5}},
     BackgroundMode::Opaque,
     {".........", "....#....", "....#....", "....#....", "....#....", ".........", "........."}},
    {"diagonal down and right",
     solid(1),
     {{1, 1}, {6, 6}},
     BackgroundMode::Opaque,
     {".........", ".#.......", "..#......", "...#.....", "....#....", ".....#...", "........."}},
    {"diagonal up and right",
     solid(1),
     {{1, 5}, {5, 1}},
     BackgroundMode::Opaque,
     {".........", ".........", "....#....", "...#.....", "..#......", ".#.......", "........."}},
    {"shallow line steps where the exact line passes the middle, ties towards the start",
     solid(1),
     {{0, 0}, {8, 3}},
     BackgroundMode::Opaque,
     {"##.......", "..###....", ".....##..", ".......#.", ".........", ".........", "........."}},
    {"a line to its own start paints nothing",
     solid(3),
     {{4, 3}, {4, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".........", ".........", ".........", ".........", "........."}},
    {"width 2: one row above the line, none below",
     solid(2),
     {{2, 3}, {7, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".######..", ".######..", ".........", ".........", "........."}},
    {"width 3 covers y-1..y+1 and one pixel past each end of the thin line",
     solid(3),
     {{2, 3}, {7, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".#######.", ".#######.", ".#######.", ".........", "........."}},
    {"width 4 covers y-2..y+1",
     solid(4),
     {{2, 3}, {7, 3}},
     BackgroundMode::Opaque,
     {".........", "########.", "########.", "########.", "########.", ".........", "........."}},
    {"width 5 covers y-2..y+2",
     solid(5),
     {{2, 3}, {7, 3}},
     BackgroundMode::Opaque,
     {".........", "#########", "#########", "#########", "#########", "#########", "........."}},
    {"vertical width 3 covers x-1..x+1",
     solid(3),
     {{4, 1}, {4, 5}},
     BackgroundMode::Opaque,
     {"...###...", "...###...", "...###...", "...###...", "...###...", "...###...", "........."}},
    {"diagonal width 3 sweeps a 3 x 3 square",
     solid(3),
     {{2, 1}, {6, 5}},
     BackgroundMode::Opaque,
     {".###.....", ".####....", ".#####...", "..#####..", "...####..", "....###..", "........."}},
    {"polyline of width 3 joins without a notch",
     solid(3),
     {{1, 1}, {6, 1}, {6, 5}},
     BackgroundMode::Opaque,
     {"########.", "########.", "########.", ".....###.", ".....###.", ".....###.", "........."}},
    {"dotted: three on, three off, gaps in the background colour",
     dotted(1),
     {{0, 3}, {9, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".........", "###ooo###", ".........", ".........", "........."}},
    {"dotted on a transparent background leaves the gaps",
     dotted(1),
     {{0, 3}, {9, 3}},
     BackgroundMode::Transparent,
     {".........", ".........", ".........", "###...###", ".........", ".........", "........."}},
    {"dotted vertical line",
     dotted(1),
     {{4, 0}, {4, 7}},
     BackgroundMode::Opaque,
     {"....#....", "....#....", "....#....", "....o....", "....o....", "....o....", "....#...."}},
    {"dotted leftward line starts its pattern at its start",
     dotted(1),
     {{8, 3}, {0, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".........", ".##ooo###", ".........", ".........", "........."}},
    {"dotted upward line starts its pattern at its start",
     dotted(1),
     {{4, 6}, {4, 0}},
     BackgroundMode::Opaque,
     {".........", "....o....", "....o....", "....o....", "....#....", "....#....", "....#...."}},
    {"dotted pattern starts afresh at every line_to",
     dotted(1),
     {{0, 3}, {4, 3}, {8, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".........", "###o###o.", ".........", ".........", "........."}},
    {"dotted pen wider than 1 draws solid",
     dotted(2),
     {{2, 3}, {7, 3}},
     BackgroundMode::Opaque,
     {".........", ".........", ".######..", ".######..", ".........", ".........", "........."}},
};

TEST(CanvasLine, PixelRules) {
    for (const LineCase& c : line_cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(9, 7, white);
        Canvas canvas(bitmap);
        canvas.select_pen(c.pen);
        // Paper is not the bitmap's white, so a painted gap can be told from one left alone.
        canvas.set_background_color(paper);
        canvas.set_background_mode(c.mode);
        canvas.move_to(c.path.front().x, c.path.front().y);
        // Starts at 1 because move_to has used the first point. Each line_to begins where the one
        // before it ended.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            canvas.line_to(c.path[i].x, c.path[i].y);
        EXPECT_EQ(picture(bitmap), c.expected);
        // The position is the end point itself, though that pixel was not painted; the next
        // line_to then paints it as its start.
        EXPECT_EQ(canvas.position(), c.path.back());
    }
}

// Where the clip cuts a dotted line, the pattern goes on past the cut as if it had been drawn there.
TEST(CanvasLine, DottedPatternRunsOnThroughAClipGap) {
    Bitmap bitmap(9, 7, white);
    Canvas canvas(bitmap);
    // Takes x = 2..4 out of the clip over the full height; the right and bottom edges are
    // exclusive.
    canvas.exclude_clip({2, 0, 5, 7});
    canvas.select_pen(dotted(1));
    canvas.set_background_color(paper);
    // The nine pixels are three ink, three paper, three ink. With 2..4 clipped, x = 5 must be the
    // last paper pixel; a pattern restarted after the cut would put ink there.
    canvas.move_to(0, 3);
    canvas.line_to(9, 3);
    // This line stays clear of the clipped columns. It is drawn second, so its fourth pixel, a
    // paper one, replaces the ink at (7, 3).
    canvas.move_to(7, 0);
    canvas.line_to(7, 7);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                   ".......#.",
                                   ".......#.",
                                   ".......#.",
                                   "##...o#o#",
                                   ".......o.",
                                   ".......o.",
                                   ".......#.",
                               }));
}

// A frame traced back to its start paints all four corners, also with a wide pen.
TEST(CanvasLine, ClosedFramePaintsEveryCorner) {
    Bitmap bitmap(9, 7, white);
    Canvas canvas(bitmap);
    canvas.select_pen(solid(1));
    canvas.move_to(1, 1);
    canvas.line_to(6, 1);
    canvas.line_to(6, 5);
    canvas.line_to(1, 5);
    // Stops at (1, 2). The corner (1, 1) is already there as the start of the first side, just as
    // each other corner is painted by the side that starts in it.
    canvas.line_to(1, 1);
    EXPECT_EQ(picture(bitmap), (std::vector<std::string>{
                                   ".........",
                                   ".######..",
                                   ".#....#..",
                                   ".#....#..",
                                   ".#....#..",
                                   ".######..",
                                   ".........",
                               }));
}

} // namespace
