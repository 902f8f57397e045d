#pragma once

#include "wheels/WheelGuarantee.h"

#include <string>

// No wheel of the guarantee over a pool of that size has fewer tickets than `tickets`; `by` names the bound.
struct WheelBound {
    int tickets = 1;
    std::string by;

    friend bool operator==(const WheelBound&, const WheelBound&) = default;
};

// For T = M the Schönheim bound. For T < M the largest of: the counting bound (the M-subsets over the most
// that one ticket covers), and the bound from the T-subsets that the tickets must hold so that every M-subset
// holds one of them: Turán's theorem gives their fewest number for T = 2, de Caen's bound for T > 2.
WheelBound WheelLowerBound(int poolSize, WheelGuarantee guarantee);
