/*
 * Draws a finished backtest as one bar per picker with the chance line and band over them. One
 * scale top is worked out from all the pickers and the band, and the axis, bars and lines all
 * divide by it, so heights can be compared. Without a tested draw only a notice is written.
 */
#include "analyses/PicksPicture.h"

#include "chance/BacktestReport.h"
#include "shell/DrawingPrimitives.h"
#include "shell/PaletteColors.h"
#include "stats/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int Base = 290;
constexpr int ChartHeight = 240;
constexpr int AxisX = 60;
constexpr int LineHeight = 16;

void TextCentred(platform::Canvas& canvas, int middle, int y, const std::string& text) {
    canvas.text_out(middle - canvas.font().text_width(text) / 2, y, text);
}

// Words filled into lines of at most `width` pixels from (x, y) down.
int Lines(platform::Canvas& canvas, int x, int y, int width, const std::string& text) {
    for (std::string_view line : canvas.font().wrap(text, width)) {
        canvas.text_out(x, y, line);
        y += LineHeight;
    }
    // This is the y of the line after the last one written, for text that continues below.
    return y;
}

// Matches per draw up to the scale's top, a whole number of tenths that holds every bar and the band.
double ScaleTop(const Backtest& backtest) {
    double top = 1.0;
    for (const PickerResult& result : backtest.pickers)
        top = std::max(top, *result.mean);
    // range95 holds matches over all the tested draws, so it is divided by their number to compare
    // with the means.
    top = std::max(top, static_cast<double>(backtest.range95.hi) / backtest.tested);
    // Rounding up to a tenth makes the top fall on a whole step of the axis: 1.234 becomes 1.3.
    return std::ceil(top * 10) / 10;
}

void DrawScale(platform::Canvas& canvas, double top) {
    DrawLine(canvas, AxisX, Base, 630, Base, LineStyle::Solid, 3, DarkGreen);
    DrawLine(canvas, AxisX, Base - ChartHeight - 4, AxisX, Base, LineStyle::Solid, 3, DarkGreen);
    canvas.set_text_color(DarkBlue);
    // Rounded, not cut, because top * 10 may come out just below the whole number and lose a
    // tenth.
    const int tenths = static_cast<int>(std::lround(top * 10));
    // Wider steps keep the labels apart on a taller scale: 10 tenths are marked one by one, 13 at
    // every second tenth, 25 at every fifth.
    const int every = tenths > 20 ? 5 : tenths > 10 ? 2 : 1;
    for (int t = 0; t <= tenths; t += every) {
        const int y = Base - t * ChartHeight / tenths;
        canvas.text_out(18, y - 8, Printf("%.1f", t / 10.0));
        DrawLine(canvas, AxisX - 5, y, AxisX - 1, y, LineStyle::Solid, 1, Blue);
    }
}

} // namespace

void DrawPicksAgainstChance(platform::Canvas& canvas, const Backtest& backtest) {
    canvas.set_text_color(DarkRed);
    // This return must come before the rest, which divides by `tested` and reads each picker's
    // mean and p.
    if (backtest.tested == 0) {
        Lines(canvas, 14, 8, 608,
              "There is no draw to test yet. Each picker picks from the 208 draws before a draw, so the test "
              "starts with the 209th draw, on " +
                  backtest.firstDate + ".");
        return;
    }
    canvas.text_out(14, 8,
                    Printf("Each picker's matches per draw over %d draws from %s on:", backtest.tested,
                           backtest.firstDate.c_str()));

    const double top = ScaleTop(backtest);
    DrawScale(canvas, top);
    // With top = 1.0 a mean of 5/7 is 171 pixels high and ends at y = 119.
    auto row = [&](double perDraw) { return Base - static_cast<int>(perDraw / top * ChartHeight); };
    for (std::size_t i = 0; i < backtest.pickers.size(); ++i) {
        const PickerResult& result = backtest.pickers[i];
        const int middle = 125 + 90 * static_cast<int>(i);
        // Nine lines, each 3 pixels wide, join into one solid bar.
        for (int x = middle - 12; x <= middle + 12; x += 3)
            DrawLine(canvas, x, Base, x, row(*result.mean), LineStyle::Solid, 3, Purple);
        canvas.set_text_color(Yellow);
        TextCentred(canvas, middle, Base + 4, PickerName(result.picker));
        canvas.set_text_color(Blue);
        TextCentred(canvas, middle, Base + 4 + LineHeight, Printf("%.4f", *result.mean));
        // A p equal to the threshold stays dark blue; only a smaller one turns red.
        canvas.set_text_color(*result.p < backtest.threshold ? Red : DarkBlue);
        TextCentred(canvas, middle, Base + 4 + 2 * LineHeight, "p " + ProbabilityText(*result.p));
    }
    const double lo = static_cast<double>(backtest.range95.lo) / backtest.tested;
    const double hi = static_cast<double>(backtest.range95.hi) / backtest.tested;
    // The band's ends and the chance line are drawn after the bars so that they stay visible
    // across them.
    for (double end : {lo, hi})
        DrawLine(canvas, AxisX + 2, row(end), 630, row(end), LineStyle::Solid, 1, DarkCyan);
    DrawLine(canvas, AxisX + 2, row(backtest.expectedMean), 630, row(backtest.expectedMean), LineStyle::Solid,
             1, Red);

    canvas.set_text_color(Red);
    // Leaves room for the three lines of name, mean and p under each bar.
    const int y = Base + 4 + 3 * LineHeight + 2;
    canvas.text_out(14, y, Printf("Chance: 5/7 = %.4f matches a draw.", backtest.expectedMean));
    canvas.set_text_color(DarkCyan);
    canvas.text_out(300, y, Printf("95 of 100 fair results: %.4f to %.4f.", lo, hi));
    canvas.set_text_color(DarkBlue);
    Lines(canvas, 14, y + LineHeight, 608, ThresholdSentence(backtest));
}
