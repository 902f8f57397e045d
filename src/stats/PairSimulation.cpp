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

// The count of the strongest pair within the first windowDraws[w] draws of run `seed`, for each w.
std::vector<int> StrongestPairs(std::uint32_t seed, const std::vector<int>& windowDraws) {
    FairDraws fair(seed);
    std::array<std::uint16_t, PairsOfNumbers> together{};
    std::vector<int> strongestOf(windowDraws.size());
    const int longest = *std::max_element(windowDraws.begin(), windowDraws.end());
    int strongest = 0;
    for (int d = 1; d <= longest; ++d) {
        const Draw draw = fair.Next();
        for (int i = 0; i < NumbersPerDraw; ++i)
            for (int j = i + 1; j < NumbersPerDraw; ++j)
                strongest = std::max(strongest, int(++together[PairIndex[draw.numbers[i]][draw.numbers[j]]]));
        for (std::size_t w = 0; w < windowDraws.size(); ++w)
            if (windowDraws[w] == d)
                strongestOf[w] = strongest;
    }
    return strongestOf;
}

// Element c: how many of `strongest` are c or more.
std::vector<int> RunsReaching(const std::vector<int>& strongest) {
    std::vector<int> reaching;
    for (int count : strongest) {
        if (reaching.size() <= static_cast<std::size_t>(count))
            reaching.resize(static_cast<std::size_t>(count) + 1);
        for (int c = 0; c <= count; ++c)
            ++reaching[static_cast<std::size_t>(c)];
    }
    return reaching;
}

std::vector<std::vector<int>> SimulateStrongestPairs(const std::vector<int>& windowDraws) {
    // Each run has a seed of its own, so the runs are shared among the machine's cores and the figures are
    // the same whatever their number.
    const int workers = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
    std::vector<std::vector<int>> strongest(windowDraws.size(), std::vector<int>(PairSimulationRuns));
    {
        std::vector<std::jthread> threads;
        for (int w = 0; w < workers; ++w)
            threads.emplace_back([&, w] {
                for (int run = w; run < PairSimulationRuns; run += workers) {
                    std::vector<int> ofRun = StrongestPairs(static_cast<std::uint32_t>(run), windowDraws);
                    for (std::size_t window = 0; window < windowDraws.size(); ++window)
                        strongest[window][static_cast<std::size_t>(run)] = ofRun[window];
                }
            });
    }
    std::vector<std::vector<int>> reaching;
    for (const std::vector<int>& ofWindow : strongest)
        reaching.push_back(RunsReaching(ofWindow));
    return reaching;
}

} // namespace

std::vector<std::vector<int>> SimulatedStrongestPairs(const std::vector<int>& windowDraws) {
    static std::mutex keeping;
    static std::map<std::vector<int>, std::vector<std::vector<int>>> kept;
    std::lock_guard lock(keeping);
    auto [place, made] = kept.try_emplace(windowDraws);
    if (made)
        place->second = SimulateStrongestPairs(windowDraws);
    return place->second;
}
