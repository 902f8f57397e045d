/*
 * Paints a table in which the row gives the tens and the column the units of a skip length, and
 * each cell holds how often the tested number skipped that many draws. A full paint draws the
 * frame and the grid and then calls DrawCounts. RedrawSkipping invalidates only the table area and
 * leaves the old pixels standing, so DrawCounts has to cover whatever it wrote before. The number
 * and the span are read from the shared selections at each paint.
 */
#include "analyses/TSkippingWindow.h"

#include "analyses/SkipCounts.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"

#include <array>
#include <string>

namespace {

constexpr std::array<ButtonPlace, 3> SkippingButtons = {{
    {id_NumberDown, "Number DN", 7, 395, 208, 40},
    {id_NumberUp, "Number UP", 215, 395, 208, 40},
    {id_Exit, "Exit", 423, 395, 209, 40},
}};

// Padded with blanks so that each covers the longest of the others in place.
constexpr std::array<const char*, 7> SpanCaptions = {
    "",
    "        Past 208 draws                  ",
    "        Past 104 draws                  ",
    "         Past 52 draws                   ",
    "         Past 26 draws                   ",
    "         Past 13 draws                   ",
    "  Draws since March 28, 1991",
};

// The counts, the tested number and the span: what a new number or span changes.
constexpr platform::Rect TableArea{145, 5, 636, 358};

// Each count is written over a cleared cell and each caption covers the longest one before it, so that the
// table draws over an older one in place.
void DrawCounts(platform::Canvas& canvas, const DrawHistory& history, const SharedSelections& s) {
    canvas.set_background_color(LightGrey);
    // DrawsToTest is an index; SkipSpan turns it into the number of draws that ComputeSkipCounts
    // expects.
    const SkipCounts counts = ComputeSkipCounts(history, s.TestedNumber, SkipSpan(history, s.DrawsToTest));

    canvas.set_text_color(Yellow);
    // The trailing blanks widen the text's background, so that it covers a wider number written
    // there before.
    canvas.text_out(610, 7, NumberText(s.TestedNumber, 2) + "  ");

    canvas.set_text_color(Purple);
    for (int r = 0; r <= 9; ++r) {
        for (int u = 0; u <= 9; ++u) {
            const int x = 147 + 40 * u;
            // Cleared even when the count is 0, because nothing is written for a zero and an older
            // count would stay visible.
            FillBox(canvas, x, 73 + 30 * r, 172 + 40 * u, 83 + 30 * r, 1, LightGrey);
            // Row 2, column 7 shows counts[27], the skips of exactly 27 draws, at x 427 and y 130.
            // The last cell, counts[99], also holds the longer skips.
            if (const int count = counts[10 * r + u]; count > 0)
                canvas.text_out(x, 70 + 30 * r, NumberText(count, 3));
        }
    }

    canvas.set_text_color(Blue);
    // Wipes the draw count that the SinceFirstDraw selection leaves at x 200. It comes before the
    // caption so that the blanks cannot cut into it.
    canvas.text_out(200, 7, "          ");
    canvas.text_out(240, 7, SpanCaptions[s.DrawsToTest]);
    if (s.DrawsToTest == SinceFirstDraw) {
        canvas.set_text_color(Yellow);
        canvas.text_out(200, 7, std::to_string(history.DrawCount()));
    }
}

} // namespace

TSkippingWindow::TSkippingWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Skipping Habit Table", ws_Skipping, "menu9", SkippingButtons) {}

void TSkippingWindow::on_paint(platform::Canvas& canvas) {
    canvas.set_background_color(LightGrey);
    DrawFrame(canvas, 1, 1, 636, 438, 3, Red);
    canvas.set_text_color(Black);
    for (int j = 0; j <= 9; ++j)
        canvas.text_out(156 + 40 * j, 40, std::to_string(j));
    // Starts at 1 because the red lines below already bound the first row and column. For j = 1
    // the blue lines run at y 93, between the rows at 70 and 100, and at x 179, between the first
    // two columns.
    for (int j = 1; j <= 9; ++j) {
        canvas.text_out(111, 70 + 30 * j, std::to_string(10 * j));
        DrawLine(canvas, 102, 63 + 30 * j, 536, 63 + 30 * j, LineStyle::Solid, 2, Blue);
        DrawLine(canvas, 139 + 40 * j, 36, 139 + 40 * j, 360, LineStyle::Solid, 2, Blue);
    }
    DrawLine(canvas, 98, 32, 539, 32, LineStyle::Solid, 5, Red);
    DrawLine(canvas, 98, 62, 539, 62, LineStyle::Solid, 5, Red);
    DrawLine(canvas, 98, 363, 539, 363, LineStyle::Solid, 5, Red);
    DrawLine(canvas, 98, 35, 98, 363, LineStyle::Solid, 5, Red);
    DrawLine(canvas, 138, 35, 138, 363, LineStyle::Solid, 5, Red);
    DrawLine(canvas, 539, 35, 539, 363, LineStyle::Solid, 5, Red);
    canvas.set_text_color(DarkBlue);
    canvas.text_out(500, 7, "Tested Number:");
    DrawCounts(canvas, History(), Selections());
}

void TSkippingWindow::RedrawSkipping() {
    // TableArea must hold everything DrawCounts writes, or part of an old number or caption would
    // stay. A position moved there may need a larger rectangle.
    invalidate(TableArea, platform::Erase::No);
}
