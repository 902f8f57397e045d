/*
 * Computes a rating for each number from the draw history and paints the ratings as vertical bars
 * beside an axis labelled 0 to 10.
 */
#include "analyses/TOverdueWindow.h"

#include "analyses/OverdueRatings.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberAxis.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 1> OverdueButtons = {{
    {id_Exit, "Exit", 7, 395, 625, 40},
}};

constexpr int RatingStep = 33; // pixels between the labels 0 to 10 of the rating axis

} // namespace

TOverdueWindow::TOverdueWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "'OVERDUE' Chart", ws_Overdue, "menu4", OverdueButtons) {}

void TOverdueWindow::on_paint(platform::Canvas& canvas) {
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, Red);
    DrawNumberAxis(canvas, Yellow);

    OverdueChart chart = ComputeOverdueRatings(History());

    canvas.set_text_color(DarkBlue);
    for (int k = 0; k <= 10; ++k) {
        // Label k and its tick share a step of 33 pixels: for k = 10 the text starts at y 17 and
        // the tick is at 25. The tick of 0 is left out.
        canvas.text_out(18, 347 - RatingStep * k, NumberText(k, 2), 2);
        if (k > 0)
            DrawLine(canvas, 36, 355 - RatingStep * k, 39, 355 - RatingStep * k, LineStyle::Solid, 1, Blue);
    }

    // From 35 down, so that each bar covers the guide lines of the higher numbers that cross it.
    for (int n = 35; n >= 1; --n) {
        int x = 16 * n + 49;
        // A height of 0 would put both ends of the bar at 355; 356 gives it one pixel of length
        // and also keeps it from getting a guide line below.
        int y = chart.heights[n] == 0 ? 356 : 355 - chart.heights[n];
        DrawLine(canvas, x, 355, x, y, LineStyle::Solid, 3, DarkRed);
        if (y < 355)
            DrawLine(canvas, 45, y - 1, x, y - 1, LineStyle::Dotted, 1, Magenta);
    }
}
