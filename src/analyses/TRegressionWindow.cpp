/*
 * Draws a vertical line at each of the last 208 draws that holds the tested number, then lays five
 * fitted lines over them, each with a row of figures in the same colour. Every paint reads
 * TestedNumber from the shared selections and computes the five regressions again, so a new number
 * has only to be stored there and followed by a repaint.
 */
#include "analyses/TRegressionWindow.h"

#include "analyses/Regression.h"
#include "shell/CommandNumbers.h"
#include "shell/DrawingPrimitives.h"
#include "shell/NumberText.h"
#include "shell/PaletteColors.h"
#include "shell/SharedSelections.h"

#include <array>

namespace {

constexpr std::array<ButtonPlace, 3> RegressionButtons = {{
    {id_NumberDown, "Number DOWN", 7, 395, 208, 40},
    {id_NumberUp, "Number UP", 215, 395, 208, 40},
    {id_Exit, "Exit", 423, 395, 209, 40},
}};

struct RowSetting {
    const char* title;
    platform::Color color;
};

// Window w's row stands at y = 15w + 3.
constexpr std::array<RowSetting, 5> RowSettings = {{
    {"Past 208 Draws", Blue},
    {"Past 104 Draws", DarkGreen},
    {"Past 52 Draws", DarkGrey},
    {"Past 26 Draws", Red},
    {"Past 13 Draws", Magenta},
}};

// Draw k of the last 208 stands at this x throughout the chart.
constexpr int DrawX(int k) {
    // Draw 1, the oldest, stands at x 9 and draw 208 at x 630, inside the box that ends at 637.
    return 3 * k + 6;
}

} // namespace

TRegressionWindow::TRegressionWindow(TAnalyzerApp& app, TAnalyzerWindow& parent)
    : TAnalyzerWindow(app, parent, "Regression Analyzer", ws_Regression, "menu2", RegressionButtons) {}

void TRegressionWindow::on_paint(platform::Canvas& canvas) {
    const int tested = Selections().TestedNumber;
    canvas.set_background_color(LightGrey);
    FillBox(canvas, 1, 1, 637, 439, 3, Red);

    canvas.set_text_color(DarkRed);
    // The last argument is the length of the text, 30 characters here, and must change along with
    // the wording.
    canvas.text_out(230, 375, "Frequency and Regression Chart", 30);
    canvas.set_text_color(DarkBlue);
    canvas.text_out(10, 3, "Tested Draws");
    canvas.text_out(7, 375, "<-208 Draws Back");
    canvas.text_out(569, 375, "Present->");
    canvas.text_out(500, 3, "Tested Number:");

    for (int k = 1; k <= RingSize; ++k)
        DrawLine(canvas, DrawX(k), 368, DrawX(k), 371, LineStyle::Solid, 2, DarkBlue);

    canvas.set_text_color(Yellow);
    canvas.text_out(610, 3, NumberText(tested, 2), 2);

    // These lines come before the fitted ones, which would otherwise be hidden where they cross.
    for (int k = 1; k <= RingSize; ++k)
        if (History().RecentDraw(k).contains(tested))
            DrawLine(canvas, DrawX(k), 365, DrawX(k), 95, LineStyle::Solid, 2, Purple);

    for (int w = 1; w <= 5; ++w) {
        // w counts from 1 and is also the window index given to ComputeRegression, while
        // RowSettings counts from 0: w = 3 takes "Past 52 Draws" and the row at y 48.
        const RowSetting& setting = RowSettings[w - 1];
        const int y = 15 * w + 3;
        canvas.set_text_color(setting.color);
        canvas.text_out(10, y, setting.title);
        RegressionRow row = ComputeRegression(History(), tested, w);
        canvas.text_out(280, y, "Cor=", 4);
        canvas.text_out(310, y, row.correlationText, 8);
        canvas.text_out(370, y, row.determinationText, 9);
        canvas.text_out(130, y, "Reg.Factor=", 11);
        canvas.text_out(205, y, row.factorText, 7);
        canvas.text_out(470, y, "Freq=", 5);
        canvas.text_out(510, y, row.frequencyText, 6);
        // The share expected by chance, for comparison with the frequency beside it: 5 of 35
        // numbers are drawn, and 5 / 35 = 14.29%. It is the same for every window.
        canvas.text_out(570, y, "{14.29%}", 8);
        DrawLine(canvas, row.lineLeft.x, row.lineLeft.y, row.lineRight.x, row.lineRight.y, LineStyle::Solid,
                 3, setting.color);
    }
}
