#include "TConjunctionWindow.h"

#include "CommandNumbers.h"
#include "ConjunctionCounts.h"
#include "CountChart.h"
#include "NumberText.h"
#include "PaletteColours.h"
#include "SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonSpec, 6> ConjunctionButtons = {{
    {id_Draws208, "208 Draws", 7, 395, 104, 40},
    {id_Draws104, "104 Draws", 111, 395, 104, 40},
    {id_Draws52, "52 Draws", 215, 395, 104, 40},
    {id_Draws26, "26 Draws", 319, 395, 104, 40},
    {id_Draws13, "13 Draws", 423, 395, 104, 40},
    {id_Exit, "Exit", 527, 395, 105, 40},
}};

const CountChartStyle ConjunctionChartStyle = {
    .scaleSpan = 317,
    .tickLimit = 340,
    .minorTick = std::nullopt,
    .labelledTick = TickLine{36, 40},
    .scaleTextColour = Purple,
    .bottomLabelY = 348,
    .barColour = DarkBlue,
    .dottedLineStartX = 44,
    .numberLabelColour = DarkRed,
};

constexpr std::array<const char*, 6> WindowTitles = {
    "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};

// The clicks that pick a number: the 35 columns of 16 pixels from x 60, each holding a number's bar and its
// label, from below the header down to the labels.
constexpr int PickLeft = 60;
constexpr int PickRight = 619;
constexpr int PickTop = 31;
constexpr int PickBottom = 392;
constexpr int ColumnWidth = 16;

} // namespace

TConjunctionWindow::TConjunctionWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Conjunction Analyzer", 3, "menu3", ConjunctionButtons) {
    Selections().DrawsToTest = 1;
}

void TConjunctionWindow::on_left_button_down(int x, int y) {
    if (x >= PickLeft && x <= PickRight && y >= PickTop && y <= PickBottom) {
        m_pendingPick = x;
        RepaintChartArea();
    } else {
        m_pendingPick.reset();
    }
}

void TConjunctionWindow::on_paint(platform::Canvas& canvas) {
    SharedSelections& selections = Selections();
    if (m_pendingPick)
        selections.TestedNumber = static_cast<std::int16_t>((*m_pendingPick - PickLeft) / ColumnWidth + 1);
    const int chosen = selections.TestedNumber;

    ConjunctionCounts conjunction = ComputeConjunctionCounts(History(), chosen, selections.DrawsToTest);
    NumberCountTable& counts = History().NumberCounts();
    counts = conjunction.counts;
    DrawCountChart(canvas, counts, chosen, ConjunctionChartStyle);

    canvas.set_text_color(DarkRed);
    canvas.text_out(230, 5, WindowTitles[selections.DrawsToTest]);
    canvas.set_text_color(Purple);
    canvas.text_out(420, 5, "Number:");
    canvas.set_text_color(Yellow);
    canvas.text_out(480, 5, NumberText(chosen, 2));
    canvas.set_text_color(Purple);
    canvas.text_out(510, 5, "Drawn:");
    canvas.set_text_color(Yellow);
    canvas.text_out(558, 5, NumberText(conjunction.drawn, 3));
    canvas.set_text_color(Purple);
    canvas.text_out(590, 5, conjunction.drawn == 1 ? "Time" : "Times");
}
