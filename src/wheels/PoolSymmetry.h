#pragma once

#include "wheels/Subsets.h"

#include <vector>

// A cyclic symmetry of a pool's positions: the first order * cycles positions move along `cycles` cycles
// p -> p + cycles -> p + 2 cycles ... of length `order`, the rest stay where they are. Order 1 leaves every
// position in place.
class PoolSymmetry {
  public:
    PoolSymmetry(int poolSize, int order, int cycles);

    int Order() const { return order_; }
    // The image of a position or a subset under the symmetry applied `power` times.
    int Image(int position, int power) const { return images_[power][position]; }
    Subset Image(Subset subset, int power) const;

  private:
    int order_;
    std::vector<std::vector<int>> images_; // by power, then position
};
