#include "TFrequencyWindow.h"

#include "ChanceBand.h"
#include "ChanceBandPicture.h"
#include "CommandNumbers.h"
#include "CountChart.h"
#include "DrawingPrimitives.h"
#include "DrawsToTestButtons.h"
#include "PaletteColors.h"
#include "SharedSelections.h"
#include "TAnalyzerApp.h"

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
    : TAnalyzerWindow(app, parent, "Frequency Analyzer", ws_Frequency, "menu1", DrawsToTestButtons) {
    Selections().DrawsToTest = 1;
}

void TFrequencyWindow::on_paint(platform::Canvas& canvas) {
    NumberCountTable& counts = History().NumberCounts();
    counts = ComputeFrequencyCounts(History(), Selections().DrawsToTest);
    CountChartScale chart = DrawCountChart(canvas, counts, 0, FrequencyChartStyle);
    canvas.set_text_color(DarkRed);
    canvas.text_out(500, 5, PastDrawsTitles[Selections().DrawsToTest]);
    if (App().ChanceBandShown()) {
        int draws = History().WindowLengthTable(Selections().DrawsToTest);
        DrawChanceBand(canvas, DrawnCountBand(draws), chart.min, chart.scale, 60);
    }
}
