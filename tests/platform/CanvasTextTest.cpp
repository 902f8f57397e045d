/*
 * Checks what Canvas::text_out paints, pixel by pixel, against the glyph rows of the system font.
 * The first test works out the colour each pixel of the bitmap should have for opaque and
 * transparent text and for counts that don't match the text's length. The second draws a short
 * text over a longer one and checks that only the short text's cells change.
 */
#include "platform/Canvas.h"
#include "platform/PixelPicture.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace pixel_picture;

namespace {

// A colour for pixels that text_out must leave alone. It has to differ from paper, or opaque and
// transparent text would look the same.
constexpr Color old_paint{0, 127, 0};

struct TextCase {
    const char* name;
    const char* text;
    // The most characters to draw. Drawing also ends with the text: 9 with "4a" still gives two
    // cells.
    int count;
    BackgroundMode mode;
};

// All four cases must paint just the cells of "4a", which is why the test can use one cells_width
// for them.
const TextCase text_cases[] = {
    {"opaque", "4a", 2, BackgroundMode::Opaque},
    {"transparent", "4a", 2, BackgroundMode::Transparent},
    {"count shorter than the text", "4a7", 2, BackgroundMode::Opaque},
    {"count longer than the text", "4a", 9, BackgroundMode::Opaque},
};

// Every pixel of a character cell is its glyph's ink in the text colour, or else the background colour when
// opaque and the old pixel when transparent; nothing outside the cells changes.
TEST(CanvasText, CellsHoldGlyphsOnTheBackground) {
    const Font& font = Font::system();
    const int x0 = 3;
    const int y0 = 2;
    const int cells_width = font.text_width("4a");
    for (const TextCase& c : text_cases) {
        SCOPED_TRACE(c.name);
        Bitmap bitmap(30, 20, old_paint);
        Canvas canvas(bitmap);
        canvas.set_text_color(ink);
        canvas.set_background_color(paper);
        canvas.set_background_mode(c.mode);
        canvas.move_to(1, 1);
        canvas.text_out(x0, y0, c.text, c.count);
        EXPECT_EQ(canvas.position(), (Point{1, 1}));
        for (int y = 0; y < bitmap.height(); ++y) {
            int cell_left = x0;
            for (int x = 0; x < bitmap.width(); ++x) {
                const bool in_cells =
                    x >= x0 && x < x0 + cells_width && y >= y0 && y < y0 + font.line_height();
                Color expected = old_paint;
                if (in_cells) {
                    // The first cell is as wide as the advance of '4', and the rest of the width
                    // belongs to 'a'. The glyph column is then counted from the left edge of its
                    // own cell.
                    const char ch = x < x0 + font.advance('4') ? '4' : 'a';
                    cell_left = ch == '4' ? x0 : x0 + font.advance('4');
                    // Each glyph row is a bit mask with bit 0 as the leftmost column. The shift
                    // binds tighter than &, so this moves the wanted column down to bit 0 and then
                    // tests it.
                    const bool ink_here =
                        font.glyph(ch).rows[static_cast<std::size_t>(y - y0)] >> (x - cell_left) & 1U;
                    expected = ink_here ? ink : c.mode == BackgroundMode::Opaque ? paper : old_paint;
                }
                ASSERT_EQ(bitmap.pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

// A shorter text over a longer one replaces only its own cells: the tail of the older text stays.
TEST(CanvasText, ShorterTextLeavesTheTailOfALongerOne) {
    Bitmap bitmap(40, 16, white);
    Canvas canvas(bitmap);
    canvas.set_text_color(ink);
    canvas.set_background_color(paper);
    canvas.text_out(0, 0, "888", 3);
    const Bitmap before = bitmap;
    canvas.text_out(0, 0, " 1", 2);
    // Where the third '8' starts. The comparison relies on " 1" being no wider than two cells of
    // '8'.
    const int tail = 2 * Font::system().advance('8');
    for (int y = 0; y < 16; ++y)
        for (int x = tail; x < 40; ++x)
            ASSERT_EQ(bitmap.pixel(x, y), before.pixel(x, y)) << "at " << x << "," << y;
    // All 16 rows must have turned to paper, so the test also needs a font line at least 16 pixels
    // high.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < Font::system().advance(' '); ++x)
            ASSERT_EQ(bitmap.pixel(x, y), paper) << "a blank clears its cell, at " << x << "," << y;
}

} // namespace
