/*
 * Counts, lists and ranks subsets held as bit masks. The list and the rank follow the same order,
 * increasing mask value, so a rank can index an array laid out like the list.
 */
#include "wheels/Subsets.h"

#include <algorithm>

std::int64_t Binomial(int n, int k) {
    if (k < 0 || k > n)
        return 0;
    std::int64_t result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

std::vector<Subset> SubsetsOfSize(int n, int k) {
    std::vector<Subset> subsets;
    if (k < 0 || k > n)
        return subsets;
    // The empty set has no lowest bit, and the step below would divide by zero.
    if (k == 0)
        return {0};
    // Gosper's step: the next larger integer with the same number of bits.
    for (Subset s = (Subset{1} << k) - 1; s < (Subset{1} << n);) {
        subsets.push_back(s);
        Subset lowest = s & -s;
        Subset ripple = s + lowest;
        // From 0110: lowest 0010, ripple 1000, and the bits left over add 0001, giving 1001.
        s = ripple | (((s ^ ripple) >> 2) / lowest);
    }
    return subsets;
}

std::vector<int> PositionsOf(Subset subset) {
    std::vector<int> positions;
    for (; subset != 0; subset &= subset - 1)
        positions.push_back(std::countr_zero(subset));
    return positions;
}

// The rank is the sum over the subset's positions p_0 < p_1 < ... of C(p_i, i + 1).
SubsetRank::SubsetRank(int poolSize)
    : lowRank_(std::size_t{1} << LowBits), lowCount_(std::size_t{1} << LowBits),
      highRank_((std::size_t{1} << std::max(0, poolSize - LowBits)) * (LowBits + 1)) {
    for (Subset low = 0; low < Bit(LowBits); ++low) {
        std::vector<int> positions = PositionsOf(low);
        for (std::size_t i = 0; i < positions.size(); ++i)
            lowRank_[low] += static_cast<int>(Binomial(positions[i], static_cast<int>(i) + 1));
        lowCount_[low] = static_cast<unsigned char>(positions.size());
    }
    for (Subset high = 0; high < Bit(std::max(0, poolSize - LowBits)); ++high) {
        std::vector<int> positions = PositionsOf(high);
        // The low positions come first in the sum, so their number shifts the index of each high
        // one: {0, 11} ranks C(0, 1) + C(11, 2) = 55.
        for (int below = 0; below <= LowBits; ++below) {
            int& rank = highRank_[high * (LowBits + 1) + below];
            for (std::size_t i = 0; i < positions.size(); ++i)
                rank += static_cast<int>(Binomial(positions[i] + LowBits, below + static_cast<int>(i) + 1));
        }
    }
}
