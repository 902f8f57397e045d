/*
 * Paints the wheel picture from a WheelChoice and keeps nothing between calls. DrawWheelNumbers
 * lays down the frame, the pool count and the number grid, then the text at the right in numbered
 * rows that Line turns into heights. Rows 2 and 3 give the wheel's figures or, while there is no
 * wheel, how to get one. The tickets come last, under their heading in row 8. Text colour is set
 * on the canvas ahead of the text it applies to, so the order of those calls matters.
 */
#include "analyses/WheelNumbersPicture.h"

#include "analyses/NumberGrid.h"
#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"
#include "stats/TextLayout.h"
#include "wheels/WheelText.h"

#include <algorithm>
#include <string>

namespace {

constexpr int Left = 212;
constexpr int LineHeight = 16;
// The text stands in pairs of lines, a little apart: the promise, the wheel, the condition, the chance.
constexpr int PairGap = 6;
constexpr int TicketsTop = 178;
constexpr int TicketColumnWidth = 139;
constexpr int NumberWidth = 22;
constexpr int TicketRows = TicketsPerPage / 3;

// The system font has no accented letters.
std::string PlainName(const std::string& bound) {
    if (bound == "Schönheim")
        return "Schoenheim";
    if (bound == "Turán")
        return "Turan";
    return bound;
}

// Integer division gives both rows of a pair the same extra offset: row 2 stands at 8 + 32 + 6 =
// 46, row 3 at 62, row 4 at 84.
void Line(platform::Canvas& canvas, int row, const std::string& text) {
    canvas.text_out(Left, 8 + LineHeight * row + PairGap * (row / 2), text);
}

void DrawPromise(platform::Canvas& canvas, const WheelChoice& choice) {
    const WheelGuarantee g = choice.guarantee;
    canvas.set_text_color(DarkRed);
    Line(canvas, 0,
         Printf("Guarantee %s: whenever at least %d of the pool are", GuaranteeName(g).c_str(), g.m));
    Line(canvas, 1, Printf("drawn, a ticket holds at least %d of them.", g.t));
}

void DrawCondition(platform::Canvas& canvas, const WheelChoice& choice) {
    const int v = static_cast<int>(choice.pool.size());
    const int m = choice.guarantee.m;
    // Fewer than m pool numbers can never have m drawn, so rows 4 and 5 stay empty.
    if (v < m)
        return;
    const double condition = WheelCondition(v, m);
    canvas.set_text_color(DarkBlue);
    Line(canvas, 4, Printf("It holds only when at least %d of the %d are drawn:", m, v));
    Line(canvas, 5, Printf("chance %.4f, %s.", condition, OneDrawIn(condition).c_str()));
}

void DrawTickets(platform::Canvas& canvas, const Wheel& wheel, int first) {
    const int size = static_cast<int>(wheel.tickets.size());
    // The last page may be short: with 65 tickets and first = 60 the heading reads 61 to 65 of 65.
    const int last = std::min(size, first + TicketsPerPage);
    canvas.set_text_color(DarkRed);
    Line(canvas, 8, Printf("Tickets %d to %d of %d:", first + 1, last, size));
    canvas.set_text_color(Blue);
    for (int i = first; i < last; ++i) {
        // Slots fill a column downwards before the next one starts: with 10 rows, slot 12 is
        // column 1, row 2, at x = 351, y = 210.
        const int slot = i - first;
        const int x = Left + TicketColumnWidth * (slot / TicketRows);
        const int y = TicketsTop + LineHeight * (slot % TicketRows);
        const Ticket& ticket = wheel.tickets[static_cast<std::size_t>(i)];
        for (std::size_t j = 0; j < ticket.size(); ++j) {
            const std::string number = std::to_string(ticket[j]);
            // Subtracting the text width aligns each number on its right edge, so one-digit and
            // two-digit numbers line up.
            canvas.text_out(x + NumberWidth * (static_cast<int>(j) + 1) - canvas.font().text_width(number), y,
                            number);
        }
    }
}

} // namespace

void DrawWheelNumbers(platform::Canvas& canvas, const WheelChoice& choice) {
    const int v = static_cast<int>(choice.pool.size());
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, DarkCyan);
    canvas.set_text_color(DarkBlue);
    canvas.text_out(14, 8, Printf("Pool: %d number%s", v, v == 1 ? "" : "s"));
    DrawGridCells(canvas, choice.pool);

    DrawPromise(canvas, choice);
    canvas.set_text_color(DarkBlue);
    if (choice.wheel) {
        const Wheel& wheel = *choice.wheel;
        const std::string bound = PlainName(wheel.lowerBound.by);
        // A wheel with exactly as many tickets as the lower bound is proven smallest; with more,
        // only the bound itself can be stated.
        Line(canvas, 2,
             static_cast<int>(wheel.tickets.size()) == wheel.lowerBound.tickets
                 ? Printf("%zu tickets: no wheel is smaller (%s bound).", wheel.tickets.size(), bound.c_str())
                 : Printf("%zu tickets; no wheel has fewer than %d (%s).", wheel.tickets.size(),
                          wheel.lowerBound.tickets, bound.c_str()));
        Line(canvas, 3,
             Printf("Checked on each of the %lld sets of %d of the pool.",
                    static_cast<long long>(wheel.check.checked), wheel.guarantee.m));
    } else {
        Line(canvas, 2, Printf("Pick 6 to 20 numbers (%d so far): click a number,", v));
        Line(canvas, 3, "or type it and press Enter; then press Make Wheel.");
    }
    DrawCondition(canvas, choice);
    canvas.set_text_color(DarkBlue);
    Line(canvas, 6, "A wheel changes no ticket's chance: each still");
    // The cast comes before the division, since 25 / 35 in integers would be 0 and not 0.714.
    Line(canvas, 7,
         Printf("matches 5/7 = %.3f numbers a draw, as any five do.",
                static_cast<double>(TicketSize * TicketSize) / WheelNumbers));
    if (choice.wheel)
        DrawTickets(canvas, *choice.wheel, choice.firstShown);
}
