#include "analyses/TPatternsWindow.h"

#include "data/DrawHistory.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 1> PatternsButtons = {{
    {id_Exit, "Exit", 7, 395, 625, 40},
}};

// The click band of number n is y = 9n + 25 .. 9n + 33: the rows' bands together cover these lines.
constexpr int FirstBandY = 34;
constexpr int LastBandY = 348;
constexpr int BandHeight = 9;

constexpr int ColumnX(int recentIndex) {
    return 3 * recentIndex + 5;
}

constexpr int MarkTop(int number) {
    return 9 * number + 28;
}

// The marks of the grid and the indicated number above it: what a new indicated number changes.
constexpr platform::Rect GridArea{5, 8, 634, 352};

// Every mark is drawn, so that the marks of the number indicated before turn purple.
void DrawMarks(platform::Canvas& canvas, const DrawHistory& history, int indicated) {
    canvas.set_background_color(LightGrey);
    canvas.set_text_color(Yellow);
    canvas.text_out(604, 10, NumberText(indicated, 2) + " ");
    for (int k = 1; k <= RingSize; ++k) {
        for (int position = 1; position <= NumbersPerDraw; ++position) {
            const int n = history.RecentNumber(k, position);
            FillBox(canvas, ColumnX(k), MarkTop(n), ColumnX(k) + 1, MarkTop(n) + 6, 1,
                    n == indicated ? Yellow : Purple);
        }
    }
}

} // namespace

TPatternsWindow::TPatternsWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Patterns", ws_Patterns, "menu6", PatternsButtons) {}

void TPatternsWindow::on_paint(platform::Canvas& canvas) {
    canvas.set_background_color(LightGrey);
    DrawFrame(canvas, 1, 1, 636, 438, 3, Violet);
    for (int k = 1; k <= RingSize; ++k)
        DrawLine(canvas, ColumnX(k), 357, ColumnX(k), 363, LineStyle::Solid, 1, DarkRed);
    canvas.set_text_color(DarkBlue);
    canvas.text_out(7, 370, "<-208 Draws Back");
    canvas.text_out(569, 370, "Present->");
    canvas.set_text_color(Blue);
    canvas.text_out(260, 370, "Past 208 Draws");
    canvas.set_text_color(DarkRed);
    canvas.text_out(480, 10, "Indicated Number:");
    DrawMarks(canvas, History(), Selections().TestedNumber);
}

// A click on a row's band indicates its number; a click outside the bands changes nothing.
void TPatternsWindow::on_left_button_down(int, int y) {
    if (y < FirstBandY || y > LastBandY)
        return;
    Selections().TestedNumber = static_cast<std::int16_t>((y - FirstBandY) / BandHeight + 1);
    SendInternalCommand(cm_RedrawPatterns);
}

void TPatternsWindow::RedrawPatterns() {
    invalidate(GridArea, platform::Erase::No);
}
