#include "analyses/TRandomWindow.h"

#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"
#include "shell/RandomSet.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<ButtonPlace, 2> RandomButtons = {{
    {id_Generate, "Generate New Random Numbers", 7, 386, 410, 50},
    {id_Exit, "Exit", 417, 386, 215, 50},
}};

// The three cells of a glyph row, left to right; true is lit.
using DigitRow = std::array<bool, 3>;

constexpr std::array<DigitRow, 7> DigitRowPatterns = {{
    {false, false, true},
    {false, true, false},
    {false, true, true},
    {true, false, false},
    {true, false, true},
    {true, true, false},
    {true, true, true},
}};

// Per digit, the patterns of its seven rows from the top.
constexpr std::array<std::array<int, 7>, 10> DigitGlyphs = {{
    {6, 4, 4, 4, 4, 4, 6},
    {1, 1, 1, 1, 1, 1, 1},
    {6, 4, 0, 1, 3, 3, 6},
    {6, 4, 0, 2, 0, 4, 6},
    {3, 4, 4, 6, 0, 0, 0},
    {6, 3, 3, 6, 0, 4, 6},
    {6, 4, 3, 3, 6, 4, 6},
    {6, 0, 0, 1, 1, 3, 3},
    {6, 4, 6, 1, 6, 4, 6},
    {6, 4, 6, 0, 0, 4, 6},
}};

struct BoxColors {
    platform::Color border;
    platform::Color digits;
};

constexpr std::array<BoxColors, 5> PositionColors = {{
    {Yellow, Blue},
    {Green, Orange},
    {Cyan, Magenta},
    {Magenta, Yellow},
    {Red, Green},
}};

bool CellLit(int digit, int row, int column) {
    return DigitRowPatterns[DigitGlyphs[digit][row]][column];
}

// A cell is 10 pixels wide and 20 high; the rows stand 19 pixels apart, so neighbouring rows share a line.
void FillCell(platform::Canvas& canvas, int x0, int row, int yoff) {
    const int top = 19 * (row + 2) + yoff - 10;
    for (int x = x0; x < x0 + 10; ++x) {
        canvas.move_to(x, top);
        canvas.line_to(x, top + 20);
    }
}

} // namespace

TRandomWindow::TRandomWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Random Numbers Generator", ws_Random, "menu0", RandomButtons) {}

void TRandomWindow::on_paint(platform::Canvas& canvas) {
    DrawFrame(canvas, 1, 1, 636, 438, 3, Magenta);
    // Sorted in place: the set stays in ascending order until the next generation.
    RandomNumbers& set = RandomSet();
    std::ranges::sort(set);

    for (int k = 0; k < 5; ++k) {
        // The first, third and fifth boxes stand in the top row, the second and fourth below them.
        const int yoff = k % 2 == 0 ? 0 : 198;
        FillBox(canvas, 120 * k + 18, yoff + 10, 120 * k + 140, yoff + 180, 5, PositionColors[k].border);
        platform::Pen previous = canvas.select_pen({platform::PenStyle::Solid, 1, PositionColors[k].digits});
        const int tens = set[k] / 10;
        const int units = set[k] % 10;
        for (int r = 0; r < 7; ++r) {
            for (int q = 0; q < 3; ++q) {
                if (tens > 0 && CellLit(tens, r, q))
                    FillCell(canvas, 120 * k + 44 + 10 * q, r, yoff);
                if (CellLit(units, r, q))
                    FillCell(canvas, 120 * k + 87 + 10 * q, r, yoff);
            }
        }
        canvas.select_pen(previous);
    }
}
