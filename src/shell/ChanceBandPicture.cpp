#include "ChanceBandPicture.h"

#include "ChanceBand.h"
#include "DrawingPrimitives.h"
#include "PaletteColors.h"

void DrawChanceBand(platform::Canvas& canvas, CountRange range, int min, double pixelsPerCount, int textX) {
    for (int row : ChanceBandRows(range, min, pixelsPerCount))
        DrawLine(canvas, 41, row, 630, row, LineStyle::Solid, 1, DarkCyan);
    canvas.set_background_color(LightGrey);
    canvas.set_text_color(DarkCyan);
    canvas.text_out(textX, 5, ChanceBandText(range));
}
