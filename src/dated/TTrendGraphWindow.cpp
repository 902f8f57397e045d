/*
 * Paints the trend of one number from the shared selections: the start draw, the draw limit and
 * the tested number. The span and the line are computed anew at every paint and nothing is kept in
 * the window, so a changed selection takes effect once its area is repainted. The line is drawn
 * last, over the titles and the grid.
 */
#include "dated/TTrendGraphWindow.h"

#include "data/DrawCalendar.h"
#include "dated/TrendLine.h"
#include "platform/CanvasStateSaver.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 3> TrendGraphButtons = {{
    {id_NumberDown, "Number DN", 7, 395, 208, 40},
    {id_NumberUp, "Number UP", 215, 395, 208, 40},
    {id_ExitView, "Exit", 423, 395, 209, 40},
}};

void DrawTitles(platform::Canvas& canvas, int selectedDraw, const TrendSpan& span, int testedNumber) {
    canvas.set_text_color(DarkBlue);
    canvas.text_out(500, 5, "Tested Number:");
    canvas.text_out(94, 5, "From:");
    canvas.text_out(111, 20, "To:");
    canvas.set_text_color(Purple);
    canvas.text_out(10, 5, TrendSpanText(span.draws));
    canvas.text_out(140, 5, DateText(DateOfDraw(selectedDraw)));
    // The end date comes from the span and not from the draw limit, so that it names the last draw
    // the line reaches when the range is cut.
    canvas.text_out(140, 20, WideDateText(DateOfDraw(span.lastShown)));
    canvas.set_text_color(Blue);
    canvas.text_out(610, 5, NumberText(testedNumber, 2));
}

void DrawGrid(platform::Canvas& canvas) {
    DrawLine(canvas, 10, 220, 610, 220, LineStyle::Solid, 1, Blue);
    canvas.set_text_color(Blue);
    canvas.text_out(624, 212, "0");
    // Grid lines lie 18 pixels apart on both sides of the zero line at y 220: +3 is at 166 and -3
    // at 274. The ninth pair, at 58 and 382, still clears the buttons, which begin at 395.
    for (int k = 1; k <= 9; ++k) {
        DrawLine(canvas, 8, 220 + 18 * k, 610, 220 + 18 * k, LineStyle::Dotted, 1, Yellow);
        DrawLine(canvas, 8, 220 - 18 * k, 610, 220 - 18 * k, LineStyle::Dotted, 1, Yellow);
        canvas.text_out(613, 212 - 18 * k, "+" + NumberText(k, 2));
        canvas.text_out(616, 212 + 18 * k, "-" + NumberText(k, 2));
    }
}

void DrawTrendLine(platform::Canvas& canvas, const DrawHistory& history, const SharedSelections& s) {
    // Has to stand before the clip and the pen are changed, so that the state it saves is the one
    // the caller handed over.
    platform::CanvasStateSaver saver(canvas);
    // A new tested number repaints ChartArea only; a line that ran on below it would leave pieces there
    // that belong to no number.
    canvas.intersect_clip(ChartArea);
    canvas.select_pen({platform::PenStyle::Solid, 4, Red});
    // ComputeTrendLine leaves the starting point out of its result, so the pen has to be put there
    // before the first line_to.
    canvas.move_to(TrendStart.x, TrendStart.y);
    for (PenPoint p : ComputeTrendLine(history, s.SelectedDraw, s.DrawLimit, s.TestedNumber))
        canvas.line_to(p.x, p.y);
}

} // namespace

TTrendGraphWindow::TTrendGraphWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Trend Graph", ws_TrendGraph, "menu_2", TrendGraphButtons) {}

void TTrendGraphWindow::on_paint(platform::Canvas& canvas) {
    const SharedSelections& s = Selections();
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, Red);
    DrawTitles(canvas, s.SelectedDraw, ComputeTrendSpan(s.SelectedDraw, s.DrawLimit), s.TestedNumber);
    DrawGrid(canvas);
    DrawTrendLine(canvas, History(), s);
}
