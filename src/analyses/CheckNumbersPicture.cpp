/*
 * Paints the Check Numbers window from two inputs, the chosen numbers and a finished TicketCheck,
 * and computes no statistics itself. The grid stands at the left, and the area from x = 212 holds
 * either the prompt or the table and bars, which share that space. DrawCheckFigures passes one
 * check to the table, the bars and the list, so all three show the same counts. The canvas keeps
 * its text colour between calls, so each part sets its own before it writes.
 */
#include "analyses/CheckNumbersPicture.h"

#include "analyses/NumberGrid.h"

#include "chance/CheckReport.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "stats/TextLayout.h"

#include <algorithm>
#include <string>

namespace {

// The figures to the right of the grid.
constexpr int TableTop = 32;
constexpr int LineHeight = 16;
constexpr int BarsBase = 282;
constexpr int BarsHeight = 100;
constexpr int ListTop = 298;

// Measures the text in the canvas's current font and starts it that far left of `right`: a text 14
// pixels wide with right = 262 starts at 248.
void TextRight(platform::Canvas& canvas, int right, int y, const std::string& text) {
    canvas.text_out(right - canvas.font().text_width(text), y, text);
}

// The columns are given by their right edges, so figures of different lengths line up under their
// heads. Row k stands k + 1 lines below the heads.
void DrawTable(platform::Canvas& canvas, const TicketCheck& check) {
    canvas.set_text_color(DarkBlue);
    const int right[] = {262, 318, 392, 480, 600};
    const char* heads[] = {"Matched", "Draws", "Expected", "95% range", "One draw in"};
    for (int c = 0; c < 5; ++c)
        TextRight(canvas, right[c], TableTop, heads[c]);
    for (int k = 0; k <= MostMatches; ++k) {
        const int y = TableTop + LineHeight * (k + 1);
        const CountRange range = check.range95[k];
        // Both ends belong to the range: with 10-20, counts of 10 and 20 stay blue, while 9 and 21
        // turn red.
        const bool outside = check.matches[k] < range.lo || check.matches[k] > range.hi;
        canvas.set_text_color(DarkBlue);
        TextRight(canvas, right[0], y, std::to_string(k));
        canvas.set_text_color(outside ? Red : Blue);
        TextRight(canvas, right[1], y, std::to_string(check.matches[k]));
        canvas.set_text_color(DarkBlue);
        TextRight(canvas, right[2], y, Printf("%.2f", check.expected[k]));
        TextRight(canvas, right[3], y, Printf("%d-%d", range.lo, range.hi));
        TextRight(canvas, right[4], y, Printf("%.2f", check.oneIn[k]));
    }
}

// Row k's column: the draws as a bar, the chance band as a dark cyan box from its low to its high end, and
// the expected draws as a red line across it, on a scale of the column's own that its largest figure
// fills to four fifths.
void DrawBars(platform::Canvas& canvas, const TicketCheck& check) {
    canvas.set_text_color(DarkRed);
    canvas.text_out(212, BarsBase - BarsHeight - 36,
                    "Draws of each row against chance, each on its own scale:");
    DrawLine(canvas, 212, BarsBase, 628, BarsBase, LineStyle::Solid, 2, DarkGreen);
    for (int k = 0; k <= MostMatches; ++k) {
        const CountRange range = check.range95[k];
        // The 1.0 keeps the divisor above zero when a row has no draws and next to no chance of
        // one. With 40 as the largest figure top is 50, so 40 becomes 80 of the 100 pixels and
        // ends at y = 202.
        const double top = 1.25 * std::max({static_cast<double>(range.hi), check.expected[k],
                                            static_cast<double>(check.matches[k]), 1.0});
        auto row = [&](double value) { return BarsBase - static_cast<int>(value / top * BarsHeight); };
        const int middle = 246 + 70 * k;
        // Five lines, each 3 pixels wide and 3 apart, join into one solid bar. The band and the
        // expected line come after it, or the bar would cover them.
        for (int x = middle - 6; x <= middle + 6; x += 3)
            DrawLine(canvas, x, BarsBase, x, row(check.matches[k]), LineStyle::Solid, 3, Purple);
        DrawFrame(canvas, middle - 22, row(range.lo), middle + 22, row(range.hi), 1, DarkCyan);
        DrawLine(canvas, middle - 22, row(check.expected[k]), middle + 23, row(check.expected[k]),
                 LineStyle::Solid, 1, Red);
        canvas.set_text_color(Blue);
        // The count stands at a fixed height above the chart, which the bars cannot reach since
        // they fill at most four fifths of it.
        TextRight(canvas, middle + 4, BarsBase - BarsHeight - 18, std::to_string(check.matches[k]));
        canvas.set_text_color(Yellow);
        canvas.text_out(middle - 4, BarsBase + 2, std::to_string(k));
    }
}

// The latest draws with 3 or more matches, oldest first, down four columns of five.
void DrawThreePlus(platform::Canvas& canvas, const TicketCheck& check) {
    const std::size_t all = check.threePlus.size();
    canvas.set_text_color(DarkRed);
    if (all == 0) {
        canvas.text_out(12, ListTop, "No draw held 3 or more of these numbers.");
        return;
    }
    const std::size_t shown = std::min(all, LatestThreePlusShown);
    canvas.text_out(12, ListTop,
                    shown == all
                        ? Printf("The draws with 3 or more matches (%zu):", all)
                        : Printf("The latest %zu of the %zu draws with 3 or more matches:", shown, all));
    canvas.set_text_color(DarkBlue);
    for (std::size_t i = 0; i < shown; ++i) {
        // The list ends with the latest draw, so the shown ones are its tail: with 30 entries and
        // 20 shown, i = 0 reads entry 10.
        const MatchedDraw& draw = check.threePlus[all - shown + i];
        std::string numbers;
        for (int n : draw.matched)
            numbers += " " + std::to_string(n);
        // Entry i = 7 goes to column 1, row 2, at (168, 346); the added 1 leaves the first line to
        // the heading.
        canvas.text_out(12 + 156 * static_cast<int>(i / 5),
                        ListTop + LineHeight * (1 + static_cast<int>(i % 5)), draw.date + " " + numbers);
    }
}

} // namespace

void DrawNumberGrid(platform::Canvas& canvas, const std::vector<int>& chosen) {
    canvas.set_text_color(DarkBlue);
    canvas.text_out(14, 8, "Your numbers:");
    canvas.set_text_color(Blue);
    // The line has five places whatever the size of `chosen`; places not yet filled show a dash.
    for (std::size_t i = 0; i < 5; ++i)
        canvas.text_out(114 + 20 * static_cast<int>(i), 8,
                        i < chosen.size() ? NumberText(chosen[i], 2) : " -");
    DrawGridCells(canvas, chosen);
}

void DrawChoosePrompt(platform::Canvas& canvas, int chosen) {
    canvas.set_text_color(DarkBlue);
    canvas.text_out(212, TableTop, Printf("Choose five numbers (%d chosen so far):", chosen));
    canvas.text_out(212, TableTop + 2 * LineHeight, "Click a number, or type it and press Enter,");
    canvas.text_out(212, TableTop + 3 * LineHeight, "to choose it or to take it back.");
}

void DrawCheckFigures(platform::Canvas& canvas, const TicketCheck& check) {
    canvas.set_text_color(DarkRed);
    canvas.text_out(212, 8, Printf("Matches in the %d draws:", check.draws));
    DrawTable(canvas, check);
    DrawBars(canvas, check);
    DrawThreePlus(canvas, check);
}
