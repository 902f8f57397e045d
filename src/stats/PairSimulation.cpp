#include "stats/PairSimulation.h"

#include "data/SimulatedDraws.h"
#include "stats/PerNumber.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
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

// The count of the window's strongest pair.
int StrongestPair(std::uint32_t seed, int draws) {
    FairDraws fair(seed);
    std::array<std::uint16_t, PairsOfNumbers> together{};
    int strongest = 0;
    for (int d = 0; d < draws; ++d) {
        const Draw draw = fair.Next();
        for (int i = 0; i < NumbersPerDraw; ++i)
            for (int j = i + 1; j < NumbersPerDraw; ++j)
                strongest = std::max(strongest, int(++together[PairIndex[draw.numbers[i]][draw.numbers[j]]]));
    }
    return strongest;
}

std::vector<int> SimulateStrongestPairs(int draws) {
    // Each run has a seed of its own, so the runs are shared among the machine's cores and the figures are
    // the same whatever their number.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::vector<int>> strongest(static_cast<std::size_t>(workers));
    {
        std::vector<std::jthread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([&, w] {
                for (int run = w; run < PairSimulationRuns; run += workers)
                    strongest[static_cast<std::size_t>(w)].push_back(
                        StrongestPair(static_cast<std::uint32_t>(run), draws));
            });
    }
    std::vector<int> reaching;
    for (const std::vector<int>& counts : strongest)
        for (int count : counts) {
            if (reaching.size() <= static_cast<std::size_t>(count))
                reaching.resize(static_cast<std::size_t>(count) + 1);
            for (int c = 0; c <= count; ++c)
                ++reaching[static_cast<std::size_t>(c)];
        }
    return reaching;
}

} // namespace

std::vector<int> SimulatedStrongestPairs(int draws) {
    static std::mutex keeping;
    static std::map<int, std::vector<int>> kept;
    std::lock_guard lock(keeping);
    auto [place, made] = kept.try_emplace(draws);
    if (made)
        place->second = SimulateStrongestPairs(draws);
    return place->second;
}
