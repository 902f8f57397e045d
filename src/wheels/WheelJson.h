#pragma once

#include "wheels/Wheel.h"

#include <string>

// The wheel as one JSON object on one line, keys in a fixed order, reals at full double precision.
std::string WheelJson(const Wheel& wheel);
