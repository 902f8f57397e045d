#pragma once

#include "wheels/Wheel.h"

#include <optional>
#include <vector>

// What the Wheel Numbers window works on: the pool picked, the guarantee chosen, and the wheel made of
// exactly these, until either changes.
struct WheelChoice {
    std::vector<int> pool; // ascending
    WheelGuarantee guarantee{2, 2};
    std::optional<Wheel> wheel;
    int firstShown = 0; // the index of the first ticket on the screen
};
