// Benchmarks of the canvas and of PNG encoding. Each is reported, after the usual table, as a ratio to
// the plain fill of the 640 x 480 framebuffer measured in the same run, so that figures from different
// machines compare.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Png.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr Color light_grey{192, 192, 192};
constexpr Color red{255, 0, 0};
constexpr Color purple{127, 0, 127};
constexpr Color magenta{255, 0, 255};
constexpr Color dark_green{0, 127, 0};
constexpr Color dark_blue{0, 0, 127};
constexpr Rect client = Rect::from_size(1, 39, 638, 440);

Canvas client_canvas(Bitmap& screen) {
    return Canvas(screen, {client.left, client.top}, Region(client));
}

// A count chart as the analysis windows draw it: frame, axes, 35 bars with dotted guides, labels.
void draw_chart(Canvas& canvas) {
    canvas.set_background_color(light_grey);
    canvas.select_pen({PenStyle::Solid, 3, red});
    canvas.select_brush({light_grey});
    canvas.rectangle(1, 1, 637, 439);
    canvas.select_pen({PenStyle::Solid, 3, dark_green});
    canvas.move_to(38, 357);
    canvas.line_to(630, 357);
    canvas.move_to(40, 5);
    canvas.line_to(40, 356);
    char label[8];
    for (int n = 35; n >= 1; --n) {
        const int x = 16 * n + 49;
        const int top = 355 - (n * 37) % 320;
        canvas.select_pen({PenStyle::Solid, 3, purple});
        canvas.move_to(x, 355);
        canvas.line_to(x, top);
        canvas.select_pen({PenStyle::Dotted, 1, magenta});
        canvas.move_to(41, top);
        canvas.line_to(x, top);
        std::snprintf(label, sizeof label, "%2d", n);
        canvas.set_text_color(dark_blue);
        canvas.text_out(16 * n + 45, 363, label, 1);
        canvas.text_out(16 * n + 45, 376, label + 1, 1);
    }
    canvas.text_out(500, 5, "Past 208 Draws");
}

// FillBox over the whole client area: grey inside, red outline of width 3.
void BM_FillBoxClient(benchmark::State& state) {
    Bitmap screen(640, 480);
    Canvas canvas = client_canvas(screen);
    canvas.select_pen({PenStyle::Solid, 3, red});
    canvas.select_brush({light_grey});
    for (auto _ : state) {
        canvas.rectangle(1, 1, 637, 439);
        benchmark::DoNotOptimize(screen.row(0));
    }
}
BENCHMARK(BM_FillBoxClient);

// 1,000 lines of width 3 in all directions across the client area.
void BM_WideLines(benchmark::State& state) {
    Bitmap screen(640, 480);
    Canvas canvas = client_canvas(screen);
    canvas.select_pen({PenStyle::Solid, 3, purple});
    std::vector<Point> ends;
    unsigned seed = 12345;
    for (int i = 0; i < 1001; ++i) {
        seed = seed * 1103515245U + 12345U;
        const int x = static_cast<int>(seed >> 8) % 638;
        seed = seed * 1103515245U + 12345U;
        ends.push_back({x, static_cast<int>(seed >> 8) % 440});
    }
    for (auto _ : state) {
        canvas.move_to(ends[0].x, ends[0].y);
        for (std::size_t i = 1; i < ends.size(); ++i)
            canvas.line_to(ends[i].x, ends[i].y);
        benchmark::DoNotOptimize(screen.row(0));
    }
}
BENCHMARK(BM_WideLines);

// The client area filled with text on an opaque background: 27 lines of 90 characters.
void BM_ScreenOfText(benchmark::State& state) {
    Bitmap screen(640, 480);
    Canvas canvas = client_canvas(screen);
    canvas.set_background_color(light_grey);
    const std::string line =
        "Analyze how many Times Numbers were drawn during Indicated Number of Draws. 0123456789 ABC";
    for (auto _ : state) {
        for (int row = 0; row < 27; ++row)
            canvas.text_out(2, 2 + 16 * row, line);
        benchmark::DoNotOptimize(screen.row(0));
    }
    state.counters["characters"] = 27.0 * static_cast<double>(line.size());
}
BENCHMARK(BM_ScreenOfText);

// A headless shot: the client area with a chart on it, as a PNG in memory.
void BM_PngEncodeChart(benchmark::State& state) {
    Bitmap screen(640, 480, light_grey);
    Canvas canvas = client_canvas(screen);
    draw_chart(canvas);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> png = encode_png(screen, client);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PngEncodeChart);

} // namespace
