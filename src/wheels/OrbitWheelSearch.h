#pragma once

#include "wheels/Subsets.h"
#include "wheels/WheelGuarantee.h"

#include <cstdint>
#include <optional>
#include <vector>

// Wheels closed under a group of six symmetries of the pool's positions, for a pool whose size is a multiple
// of three with four thirds or more: the positions p = c + (size / 3) * i, c a cycle and i = 0, 1, 2, move
// under the shift i -> i + 1, and under the swap of cycles 0 and 1 and of cycles 2 and 3. A ticket's orbit
// holds six tickets, or three when the swap keeps it. Such wheels are among the smallest known (3 if 4 over
// 18 numbers: 45 tickets, of five orbits of each size), and the search over orbits is six times smaller.
bool OrbitWheelsFit(int poolSize);

// A wheel of exactly `size` tickets closed under that group, about a third of them in orbits of three, when
// the search finds one within `work` (in CoverState's units of work); the tickets in no order.
//
// The search is a weighted local search over the orbits (after the row weighting of set covering): the
// orbits of M-subsets left uncovered weigh more at each step, and each step gives up the chosen orbit of
// tickets whose loss weighs least and takes instead, among the orbits of its size that cover a random
// uncovered orbit, the one that covers the most weight. It starts again, from a greedy choice, every few
// thousand steps, which finds such wheels sooner than one long run.
std::optional<std::vector<Subset>> SearchOrbitWheel(int poolSize, WheelGuarantee guarantee, int size,
                                                    std::int64_t work, std::uint64_t seed);
