#include "stats/PairSimulation.h"

#include "data/SimulatedDraws.h"
#include "stats/PerNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <thread>
#include <vector>

namespace {

// Each pair of numbers has a counter of its own, 0..594, found from its numbers in either order.
using PairIndexTable = std::array<std::array<std::uint16_t, HighestNumber + 1>, HighestNumber + 1>;

constexpr PairIndexTable MakePairIndexTable() {
    PairIndexTable table{};
    int next = 0;
    for (int a = LowestNumber; a <= HighestNumber; ++a)
        for (int b = a + 1; b <= HighestNumber; ++b) {
            table[a][b] = static_cast<std::uint16_t>(next);
            table[b][a] = static_cast<std::uint16_t>(next++);
        }
    return table;
}

constexpr PairIndexTable PairIndex = MakePairIndexTable();

// Whether some pair reaches `count` within the window's draws; the rest of the window cannot change that,
// so it is not drawn.
bool SomePairReaches(std::uint32_t seed, int draws, int count) {
    FairDraws fair(seed);
    std::array<std::uint16_t, PairsOfNumbers> together{};
    for (int d = 0; d < draws; ++d) {
        const Draw draw = fair.Next();
        for (int i = 0; i < NumbersPerDraw; ++i)
            for (int j = i + 1; j < NumbersPerDraw; ++j)
                if (++together[PairIndex[draw.numbers[i]][draw.numbers[j]]] >= count)
                    return true;
    }
    return false;
}

} // namespace

double SimulatedPairChance(int draws, int count) {
    // Each run has a seed of its own, so the runs are shared among the machine's cores and the share is the
    // same whatever their number.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<int> reached(static_cast<std::size_t>(workers));
    {
        std::vector<std::jthread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([&, w] {
                for (int run = w; run < PairSimulationRuns; run += workers)
                    reached[static_cast<std::size_t>(w)] +=
                        SomePairReaches(static_cast<std::uint32_t>(run), draws, count);
            });
    }
    return static_cast<double>(std::accumulate(reached.begin(), reached.end(), 0)) / PairSimulationRuns;
}
