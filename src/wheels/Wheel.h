#pragma once

#include "wheels/WheelBounds.h"
#include "wheels/WheelCheck.h"
#include "wheels/WheelGuarantee.h"

#include <cstdint>
#include <vector>

// A wheel over a pool with the figures that say what it promises.
struct Wheel {
    std::vector<int> pool; // ascending
    WheelGuarantee guarantee;
    std::vector<Ticket> tickets; // each ascending, in increasing order
    WheelBound lowerBound;
    double condition = 0;       // the chance that a fair draw holds at least M of the pool's numbers
    double expectedMatches = 0; // of a ticket in a fair draw: 5/7, as of any five numbers
    WheelCheck check;
};

constexpr double DefaultWheelSeconds = 5;

// The work of a search that takes about that many seconds on one core of today's machines: the search counts
// its work rather than the time, so that its result is the same on every machine.
std::int64_t WheelWork(double seconds);

// The smallest wheel the search finds within the work of `seconds`, checked over every M-subset of the
// pool. The pool is ascending, 6 to 20 distinct numbers 1..35.
Wheel MakeWheel(const std::vector<int>& pool, WheelGuarantee guarantee, double seconds = DefaultWheelSeconds);

// Sum over j >= M of C(v,j) C(35-v,5-j) / C(35,5).
double WheelCondition(int poolSize, int m);
