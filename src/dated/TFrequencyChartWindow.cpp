/*
 * Paints the chart for the shared SelectedDraw. The counts come first, from CountsUpTo, which
 * keeps them between paints; ComputeFrequencyChartScale then derives one scale from them. The
 * ticks, the bars and the optional chance band are all placed by that scale, so their heights can
 * be compared.
 */
#include "dated/TFrequencyChartWindow.h"

#include "data/DrawCalendar.h"
#include "dated/ArchiveCounts.h"
#include "dated/FrequencyChartScale.h"
#include "shell/ChanceBandPicture.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberAxis.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"
#include "stats/ChanceBand.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 1> FrequencyChartButtons = {{{id_ExitView, "Exit", 403, 396, 230, 40}}};

void DrawAxes(platform::Canvas& canvas, int selectedDraw) {
    DrawNumberAxis(canvas, Yellow);
    canvas.set_text_color(DarkBlue);
    canvas.text_out(50, 5, "Number of Times Numbers Drawn");
    canvas.text_out(5, 395, "From:");
    canvas.text_out(22, 415, "To:");
    canvas.set_text_color(Blue);
    canvas.text_out(51, 395, "Thursday March 28, 1991");
    canvas.text_out(51, 415, DrawSpanText(selectedDraw));
}

void DrawScale(platform::Canvas& canvas, const FrequencyChartScale& chart) {
    canvas.set_text_color(Purple);
    for (const ScaleTick& tick : ComputeScaleTicks(chart)) {
        int y = 355 - tick.height;
        if (tick.labelled) {
            canvas.text_out(3, 347 - tick.height, NumberText(tick.value, 4));
            DrawLine(canvas, 35, y, 39, y, LineStyle::Solid, 1, Purple);
        } else {
            DrawLine(canvas, 37, y, 39, y, LineStyle::Solid, 1, Purple);
        }
    }
    // The ticks begin one count above the least, so the value of the base line is written
    // separately.
    canvas.text_out(3, 355, NumberText(chart.min, 4));
}

void DrawBars(platform::Canvas& canvas, const ArchiveCountTable& counts, const FrequencyChartScale& chart) {
    // Drawn from right to left: the dotted guide of a bar runs left to the axis, and the taller
    // bars on its way are then painted over it.
    for (int n = 35; n >= 1; --n) {
        int x = 49 + 16 * n;
        // With counts from 100 to 150 the scale is 331 / 50 = 6.62, so a count of 120 gives 20 *
        // 6.62 = 132.4, cut to 132, and the bar ends at y 223.
        int h = static_cast<int>((counts[n] - chart.min) * chart.scale);
        // A line to its own start paints nothing: a bar of no height is drawn one pixel long, as a stub.
        int top = h == 0 ? 356 : 355 - h;
        DrawLine(canvas, x, 355, x, top, LineStyle::Solid, 3, Purple);
        // A bar of the least count gets no guide, which would only run along the base line.
        if (counts[n] != chart.min)
            DrawLine(canvas, 41, top, x, top, LineStyle::Dotted, 1, Magenta);
    }
}

} // namespace

TFrequencyChartWindow::TFrequencyChartWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Frequency Chart", ws_FrequencyChart, "menu_1", FrequencyChartButtons) {}

void TFrequencyChartWindow::on_paint(platform::Canvas& canvas) {
    int selectedDraw = Selections().SelectedDraw;
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, Red);
    DrawAxes(canvas, selectedDraw);

    ArchiveCountTable& counts = History().NumberCounts();
    // The left side is a reference to the history's own table, so each paint also leaves the
    // counts of this chart there.
    counts = CountsUpTo(selectedDraw);
    FrequencyChartScale chart = ComputeFrequencyChartScale(counts);
    DrawScale(canvas, chart);
    DrawBars(canvas, counts, chart);
    // Draws are numbered from 0, so selectedDraw + 1 of them have been counted.
    if (App().ChanceBandShown())
        DrawChanceBand(canvas, DrawnCountBand(selectedDraw + 1), chart.min, chart.scale, 330);
}

const ArchiveCountTable& TFrequencyChartWindow::CountsUpTo(int selectedDraw) {
    // The initial -1 is the index of no stored draw, so the first paint for a stored draw makes
    // the counts.
    if (selectedDraw != m_countedDraw) {
        m_counts = ComputeArchiveCounts(History(), selectedDraw);
        m_countedDraw = selectedDraw;
    }
    return m_counts;
}
