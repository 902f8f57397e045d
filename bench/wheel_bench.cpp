// The sizes the wheel search reaches in its default budget, against the best published covering designs,
// with the processor time each took on one core: the table of sizes and times for the README. A "!" after the
// count of checked M-subsets would mark a wheel that fails its check.
//     wheel_bench [SECONDS]      (the budget of each search; default the program's own)
#include "wheels/Wheel.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <vector>

namespace {

struct Case {
    int poolSize;
    WheelGuarantee guarantee;
    int bestKnown;
};

// T if T from the La Jolla Covering Repository; 3 if 4 from the lotto design tables.
constexpr Case Cases[] = {
    {10, {2, 2}, 6}, {11, {2, 2}, 7},  {12, {2, 2}, 9},  {13, {2, 2}, 10}, {14, {2, 2}, 12}, {15, {2, 2}, 13},
    {9, {3, 3}, 12}, {11, {3, 3}, 20}, {13, {3, 3}, 34}, {15, {3, 3}, 55}, {18, {3, 4}, 43},
};

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : DefaultWheelSeconds;
    if (!(seconds > 0)) {
        std::fprintf(stderr, "usage: wheel_bench [SECONDS]\n");
        return 2;
    }
    std::printf("Each search with the work of %.1f s; time is processor time on one core.\n\n", seconds);
    std::printf("Guarantee   v  Size  Best known  Lower bound  Checked     Time  Time / budget  Bound\n");
    bool allHold = true;
    for (const Case& c : Cases) {
        std::vector<int> pool(static_cast<std::size_t>(c.poolSize));
        std::iota(pool.begin(), pool.end(), 1);
        double start = ProcessSeconds();
        Wheel wheel = MakeWheel(pool, c.guarantee, seconds);
        double took = ProcessSeconds() - start;
        allHold = allHold && wheel.check.holds;
        std::printf("%d if %d    %3d  %4zu  %10d  %11d  %7lld%s  %5.2f s  %13.2f  %s\n", c.guarantee.t,
                    c.guarantee.m, c.poolSize, wheel.tickets.size(), c.bestKnown, wheel.lowerBound.tickets,
                    static_cast<long long>(wheel.check.checked), wheel.check.holds ? "" : "!", took,
                    took / seconds, wheel.lowerBound.by.c_str());
        std::fflush(stdout);
    }
    return allHold ? 0 : 1;
}
