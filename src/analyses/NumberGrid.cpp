/*
 * Maps numbers to grid cells and points back to numbers with the same three constants, so a click
 * finds the cell that was drawn. Changing one direction needs the other changed too.
 */
#include "analyses/NumberGrid.h"

#include "data/Draw.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"

#include <algorithm>

namespace {

constexpr int GridLeft = 14;
constexpr int GridTop = 34;
constexpr int Cell = 36;

int CellLeft(int number) {
    return GridLeft + Cell * ((number - 1) / 7);
}

int CellTop(int number) {
    return GridTop + Cell * ((number - 1) % 7);
}

} // namespace

// Points left of or above the grid are refused first, because integer division would round x = 13
// to column 0. The gap between frames counts as part of the cell before it.
int GridNumber(int x, int y) {
    if (x < GridLeft || y < GridTop)
        return 0;
    const int column = (x - GridLeft) / Cell;
    const int row = (y - GridTop) / Cell;
    return column < 5 && row < 7 ? 7 * column + row + 1 : 0;
}

void DrawGridCells(platform::Canvas& canvas, const std::vector<int>& picked) {
    for (int number = LowestNumber; number <= HighestNumber; ++number) {
        const int x = CellLeft(number), y = CellTop(number);
        DrawFrame(canvas, x, y, x + Cell - 4, y + Cell - 4, 2, DarkBlue);
        if (std::ranges::find(picked, number) != picked.end())
            DrawFrame(canvas, x + 4, y + 4, x + Cell - 8, y + Cell - 8, 3, Red);
        canvas.set_text_color(DarkBlue);
        canvas.text_out(x + 8, y + 8, NumberText(number, 2));
    }
}
