#include "shell/RandomSet.h"

namespace {

// A 32-bit linear congruential generator: small, fast and the same on every machine, which keeps the
// pictures made with a fixed time of day reproducible.
class PseudoRandom {
  public:
    explicit PseudoRandom(std::uint32_t seed) : m_state(seed) {}

    // Uniform over 0..n-1: draws that fall in the incomplete last block of n are rejected.
    int uniform(std::uint32_t n) {
        std::uint32_t limit = UINT32_MAX - UINT32_MAX % n;
        std::uint32_t value;
        do
            value = next();
        while (value >= limit);
        return static_cast<int>(value % n);
    }

  private:
    std::uint32_t next() {
        m_state = m_state * 1664525u + 1013904223u;
        // The low bits of an LCG are weak; mix the high half down.
        return m_state ^ (m_state >> 16);
    }

    std::uint32_t m_state;
};

} // namespace

RandomNumbers GenerateRandomSet(TimeOfDaySeed seed) {
    PseudoRandom generator(seed);
    RandomNumbers set{};
    for (int k = 0; k < 5; ++k) {
        bool repeated;
        int pick;
        do {
            pick = generator.uniform(35) + 1;
            repeated = false;
            for (int j = 0; j < k; ++j)
                repeated = repeated || set[j] == pick;
        } while (repeated);
        set[k] = static_cast<std::uint8_t>(pick);
    }
    return set;
}
