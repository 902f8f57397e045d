/*
 * Marks a count range on a chart: lines at the rows ChanceBandRows gives, then the range in words.
 */
#include "shell/ChanceBandPicture.h"

#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"
#include "stats/ChanceBand.h"

void DrawChanceBand(platform::Canvas& canvas, CountRange range, int min, double pixelsPerCount, int textX) {
    for (int row : ChanceBandRows(range, min, pixelsPerCount))
        DrawLine(canvas, 41, row, 630, row, LineStyle::Solid, 1, DarkCyan);
    // These two colours stay set on the canvas after the return, unlike the pen, which DrawLine
    // puts back.
    canvas.set_background_color(LightGrey);
    canvas.set_text_color(DarkCyan);
    canvas.text_out(textX, 5, ChanceBandText(range));
}
