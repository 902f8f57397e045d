/*
 * Paints a bar chart of how often the other numbers were drawn together with the tested one, and
 * turns a click on a column into a new tested number. The click only stores TestedNumber in the
 * shared selections and asks for a repaint; the paint then reads the number and the draws-to-test
 * selection again and recomputes the counts.
 */
#include "analyses/TConjunctionWindow.h"

#include "analyses/ConjunctionCounts.h"
#include "analyses/CountChart.h"
#include "analyses/DrawsToTestButtons.h"
#include "shell/ChanceBandPicture.h"
#include "shell/CommandNumbers.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"
#include "stats/ChanceBand.h"

#include <array>

namespace {

const CountChartStyle ConjunctionChartStyle = {
    .scaleSpan = 317,
    .tickLimit = 340,
    .minorTick = std::nullopt,
    .labelledTick = TickLine{36, 40},
    .scaleTextColor = Purple,
    .bottomLabelY = 348,
    .barColor = DarkBlue,
    .dottedLineStartX = 44,
    .numberLabelColor = DarkRed,
};

// The clicks that pick a number: the 35 columns of 16 pixels from x 60, each holding a number's bar and its
// label, from below the header down to the labels.
constexpr int PickLeft = 60;
// 60 + 35 * 16 - 1 = 619, the last pixel of column 35; a larger limit would let a click choose
// number 36.
constexpr int PickRight = 619;
constexpr int PickTop = 31;
constexpr int PickBottom = 392;
constexpr int ColumnWidth = 16;

} // namespace

TConjunctionWindow::TConjunctionWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Conjunction Analyzer", ws_Conjunction, "menu3", DrawsToTestButtons) {}

void TConjunctionWindow::on_left_button_down(int x, int y) {
    if (x < PickLeft || x > PickRight || y < PickTop || y > PickBottom)
        return;
    // Integer division gives each column one number: x 60 to 75 is 1, x 76 to 91 is 2 and x 604 to
    // 619 is 35.
    Selections().TestedNumber = static_cast<std::int16_t>((x - PickLeft) / ColumnWidth + 1);
    RepaintChartArea();
}

void TConjunctionWindow::on_paint(platform::Canvas& canvas) {
    const SharedSelections& selections = Selections();
    const int chosen = selections.TestedNumber;

    ConjunctionCounts conjunction = ComputeConjunctionCounts(History(), chosen, selections.DrawsToTest);
    // A reference to the table held by the history: each paint overwrites it, and the chart is
    // drawn from the stored counts.
    NumberCountTable& counts = History().NumberCounts();
    counts = conjunction.counts;
    CountChartScale chart = DrawCountChart(canvas, counts, chosen, ConjunctionChartStyle);

    canvas.set_text_color(DarkRed);
    canvas.text_out(230, 5, PastDrawsTitles[selections.DrawsToTest]);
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
    // The band depends on how often the tested number itself was drawn and may be empty. It is
    // drawn with the chart's own min and scale, so that it lines up with the bars.
    std::optional<CountRange> band = TogetherCountBand(conjunction.drawn);
    if (App().ChanceBandShown() && band)
        DrawChanceBand(canvas, *band, chart.min, chart.scale, 60);
}
