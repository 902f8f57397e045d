#include "TFrequencyWindow.h"

#include "CommandNumbers.h"
#include "CountChart.h"
#include "DrawingPrimitives.h"
#include "PaletteColours.h"
#include "SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonSpec, 6> FrequencyButtons = {{
    {id_Draws208, "208 Draws", 7, 395, 104, 40},
    {id_Draws104, "104 Draws", 111, 395, 104, 40},
    {id_Draws52, "52 Draws", 215, 395, 104, 40},
    {id_Draws26, "26 Draws", 319, 395, 104, 40},
    {id_Draws13, "13 Draws", 423, 395, 104, 40},
    {id_Exit, "Exit", 527, 395, 105, 40},
}};

const CountChartStyle FrequencyChartStyle = {
    .scaleSpan = 331,
    .tickLimit = 335,
    .minorTick = TickLine{37, 39},
    .labelledTick = TickLine{35, 39},
    .scaleTextColour = DarkBlue,
    .bottomLabelY = 350,
    .barColour = Purple,
    .dottedLineStartX = 41,
    .numberLabelColour = Yellow,
};

constexpr std::array<const char*, 6> WindowTitles = {
    "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};

} // namespace

TFrequencyWindow::TFrequencyWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Frequency Analyzer", 1, "menu1", FrequencyButtons) {
    Selections().DrawsToTest = 1;
}

void TFrequencyWindow::on_paint(platform::Canvas& canvas) {
    NumberCountTable& counts = History().NumberCounts();
    counts = ComputeFrequencyCounts(History(), Selections().DrawsToTest);
    DrawCountChart(canvas, counts, 0, FrequencyChartStyle);
    canvas.set_text_color(DarkRed);
    canvas.text_out(500, 5, WindowTitles[Selections().DrawsToTest]);
}
