#include "data/SimulatedDraws.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <utility>

namespace {

// A whole number uniform in [0, Bound): outputs from the top of the 64-bit range that would favour the low
// remainders are drawn again. The bound is a constant, so no division is left to run.
template <std::uint64_t Bound> std::uint64_t UniformBelow(std::mt19937_64& generator) {
    constexpr std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint64_t limit = max - (max % Bound + 1) % Bound;
    for (;;) {
        std::uint64_t x = generator();
        if (x <= limit)
            return x % Bound;
    }
}

// Place `Place` of the shuffle: a pick among the places not yet filled.
template <int Place>
void FillPlace(std::mt19937_64& generator, std::array<std::uint8_t, HighestNumber>& pool, Draw& draw) {
    auto pick = Place + UniformBelow<HighestNumber - Place>(generator);
    std::swap(pool[Place], pool[pick]);
    draw.numbers[Place] = pool[Place];
}

template <int... Places>
void FillPlaces(std::mt19937_64& generator, std::array<std::uint8_t, HighestNumber>& pool, Draw& draw,
                std::integer_sequence<int, Places...>) {
    (FillPlace<Places>(generator, pool, draw), ...);
}

constexpr std::array<std::uint8_t, HighestNumber> AllNumbers = [] {
    std::array<std::uint8_t, HighestNumber> numbers{};
    std::iota(numbers.begin(), numbers.end(), std::uint8_t{LowestNumber});
    return numbers;
}();

} // namespace

Draw FairDraws::Next() {
    std::array<std::uint8_t, HighestNumber> pool = AllNumbers;
    Draw draw;
    FillPlaces(m_generator, pool, draw, std::make_integer_sequence<int, NumbersPerDraw>());
    return draw;
}

std::vector<Draw> SimulatedArchive(std::uint32_t seed, int drawCount) {
    FairDraws draws(seed);
    std::vector<Draw> archive(static_cast<std::size_t>(std::max(drawCount, 0)));
    for (Draw& draw : archive) {
        draw = draws.Next();
        std::sort(draw.numbers.begin(), draw.numbers.end());
    }
    return archive;
}
