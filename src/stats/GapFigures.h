#pragma once

#include "data/Draw.h"
#include "stats/PerNumber.h"

#include <span>
#include <vector>

// How long each number has waited, over the whole history, and how likely such a wait is by chance.
struct GapFigures {
    PerNumber<int> current{}; // draws since the number was last drawn: 0 when in the latest draw, all
                              // draws when never drawn
    PerNumber<double> p{};    // (6/7)^current: the chance that a number waits that long

    struct Longest {
        std::vector<int> numbers; // those with the largest current gap, ascending
        int gap = 0;
        double pAny = 0; // 1 - (1 - (6/7)^gap)^35: the chance that at least one of the 35 waits that long
    } longest;
};

GapFigures ComputeGapFigures(std::span<const Draw> archive);
