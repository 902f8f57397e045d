#include "data/SimulatedDraws.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <random>

namespace {

// A whole number uniform in [0, bound): outputs from the top of the 64-bit range that would favour the low
// remainders are drawn again.
std::uint64_t UniformBelow(std::mt19937_64& generator, std::uint64_t bound) {
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = max - (max % bound + 1) % bound;
    for (;;) {
        std::uint64_t x = generator();
        if (x <= limit)
            return x % bound;
    }
}

} // namespace

std::vector<Draw> SimulatedArchive(std::uint32_t seed, int drawCount) {
    std::mt19937_64 generator(seed);
    std::vector<Draw> archive(static_cast<std::size_t>(std::max(drawCount, 0)));
    for (Draw& draw : archive) {
        std::array<std::uint8_t, HighestNumber> pool{};
        std::iota(pool.begin(), pool.end(), std::uint8_t{LowestNumber});
        for (int place = 0; place < NumbersPerDraw; ++place) {
            auto pick = place + UniformBelow(generator, HighestNumber - place);
            std::swap(pool[place], pool[pick]);
            draw.numbers[place] = pool[place];
        }
        std::sort(draw.numbers.begin(), draw.numbers.end());
    }
    return archive;
}
