// The baseline and the main routine of every benchmark program: each benchmark is reported as a ratio to a
// plain fill of the 640 x 480 framebuffer, measured in the same run.

#include "RatioReporter.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FillFramebuffer(benchmark::State& state) {
    platform::Bitmap screen(640, 480);
    platform::Canvas canvas(screen);
    std::uint8_t shade = 0;
    for (auto _ : state) {
        canvas.fill_rect(screen.bounds(), {shade, shade, shade});
        ++shade;
        benchmark::DoNotOptimize(screen.row(0));
    }
}
BENCHMARK(BM_FillFramebuffer);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("BM_FillFramebuffer");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
