/*
 * Checks the system font's measurements, its glyph bitmaps and its line wrapping. The tests share
 * the one font that Font::system() returns and change nothing in it, so they can run in any order.
 * Wrapping widths are built from the digit advance that the metrics test fixes at 7 pixels and
 * from the font's own blank advance, so a new digit width upsets the wrap cases too.
 */
#include "platform/Font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

TEST(Font, MetricsOfTheSystemFont) {
    const Font& font = Font::system();
    EXPECT_EQ(font.name(), "System Sans Bold 13");
    EXPECT_EQ(font.line_height(), 16);
    EXPECT_EQ(font.ascent(), 13);
    for (char digit = '0'; digit <= '9'; ++digit)
        EXPECT_EQ(font.advance(digit), 7) << digit;
    // About 7 pixels on average over the letters, as the system font it stands for.
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const double average =
        static_cast<double>(font.text_width(letters)) / static_cast<double>(letters.size());
    EXPECT_NEAR(average, 7.0, 1.0);
    EXPECT_GT(font.advance(' '), 0);
}

// Every printable character has a glyph of its own that lies within its cell; others are drawn as '?'.
TEST(Font, PrintableAsciiHasGlyphs) {
    const Font& font = Font::system();
    for (int c = 33; c <= 126; ++c) {
        const FontGlyph& glyph = font.glyph(static_cast<char>(c));
        EXPECT_GT(glyph.advance, 0) << c;
        bool has_ink = false;
        for (const std::uint16_t row : glyph.rows) {
            has_ink = has_ink || row != 0;
            // A row keeps its ink in the low bits, one per pixel of the advance: with an advance
            // of 7, bits 0 to 6 may be set and the shift must leave nothing.
            EXPECT_EQ(row >> glyph.advance, 0) << "ink outside the cell of " << c;
        }
        EXPECT_TRUE(has_ink) << c;
        if (c != '?') {
            EXPECT_NE(&glyph, &font.glyph('?')) << c;
        }
    }
    // Compared by address, so an unsupported character must yield the very same glyph object as
    // '?', not a copy.
    EXPECT_EQ(&font.glyph('\x7f'), &font.glyph('?'));
    EXPECT_EQ(&font.glyph('\xe9'), &font.glyph('?'));
    // Text width is the plain sum of the advances: two digits of 7, the blank, then the word.
    EXPECT_EQ(font.text_width("10 Draws"), 2 * 7 + font.advance(' ') + font.text_width("Draws"));
}

struct WrapCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> expected;
};

TEST(Font, WrapBreaksAtBlanksWithinTheWidth) {
    const Font& font = Font::system();
    const int digit = 7;
    const int blank = font.advance(' ');
    const WrapCase cases[] = {
        {"a line exactly as wide as the room fits", "12 34", 4 * digit + blank, {"12 34"}},
        {"one pixel less breaks it", "12 34", 4 * digit + blank - 1, {"12", "34"}},
        {"breaks before the word that does not fit", "12 34 56", 5 * digit + blank, {"12 34", "56"}},
        {"blanks inside a line are kept", "12   34", 100, {"12   34"}},
        {"blanks at a break are dropped", "12   34", 2 * digit, {"12", "34"}},
        {"a word wider than the room stands alone", "1 234567 8", 3 * digit, {"1", "234567", "8"}},
        {"leading and trailing blanks", "  12 ", 100, {"12"}},
        {"nothing but blanks", "   ", 100, {}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string_view> lines = font.wrap(c.text, c.width);
        // The lines are views, so they are copied into strings to compare with the expected list.
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.expected);
    }
}

} // namespace
