/*
 * Counts the drawings of each number over the selected span and paints them as bars, with the
 * chance band added when it is switched on. Each paint recomputes the counts from the shared
 * DrawsToTest, so a new selection needs no more than a repaint, and leaves them in the history's
 * NumberCounts table.
 */
#include "analyses/TFrequencyWindow.h"

#include "analyses/CountChart.h"
#include "analyses/DrawsToTestButtons.h"
#include "shell/ChanceBandPicture.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"
#include "stats/ChanceBand.h"

#include <array>

namespace {

const CountChartStyle FrequencyChartStyle = {
    .scaleSpan = 331,
    .tickLimit = 335,
    .minorTick = TickLine{37, 39},
    .labelledTick = TickLine{35, 39},
    .scaleTextColor = DarkBlue,
    .bottomLabelY = 350,
    .barColor = Purple,
    .dottedLineStartX = 41,
    .numberLabelColor = Yellow,
};

} // namespace

TFrequencyWindow::TFrequencyWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Frequency Analyzer", ws_Frequency, "menu1", DrawsToTestButtons) {}

void TFrequencyWindow::on_paint(platform::Canvas& canvas) {
    NumberCountTable& counts = History().NumberCounts();
    counts = ComputeFrequencyCounts(History(), Selections().DrawsToTest);
    // The 0 is no number of the game, so no column is named as the chosen one.
    CountChartScale chart = DrawCountChart(canvas, counts, 0, FrequencyChartStyle);
    canvas.set_text_color(DarkRed);
    canvas.text_out(500, 5, PastDrawsTitles[Selections().DrawsToTest]);
    if (App().ChanceBandShown()) {
        // DrawsToTest is an index; the band needs the number of draws it stands for.
        int draws = History().WindowLengthTable(Selections().DrawsToTest);
        DrawChanceBand(canvas, DrawnCountBand(draws), chart.min, chart.scale, 60);
    }
}
