#pragma once

#include <bit>
#include <cstdint>
#include <vector>

// A set of a pool's positions 0..19 as bits: bit i stands for the pool's i-th number.
using Subset = std::uint32_t;

// C(n, k); 0 when k < 0 or k > n.
std::int64_t Binomial(int n, int k);

// Every k-subset of the positions 0..n-1, in increasing order of their bits.
std::vector<Subset> SubsetsOfSize(int n, int k);

// The positions of a subset's bits, lowest first.
std::vector<int> PositionsOf(Subset subset);

inline Subset Bit(int position) {
    return Subset{1} << position;
}
inline int SizeOf(Subset subset) {
    return std::popcount(subset);
}

// The rank of a subset among the subsets of its size in increasing order of their bits (its index in
// SubsetsOfSize), from two small tables that stay in the processor's cache.
class SubsetRank {
  public:
    explicit SubsetRank(int poolSize);

    int operator()(Subset subset) const {
        Subset low = subset & (Bit(LowBits) - 1);
        return lowRank_[low] + highRank_[(subset >> LowBits) * (LowBits + 1) + lowCount_[low]];
    }

  private:
    static constexpr int LowBits = 10;
    std::vector<int> lowRank_;            // by the low bits
    std::vector<unsigned char> lowCount_; // by the low bits
    std::vector<int> highRank_;           // by the high bits and the number of low ones
};
