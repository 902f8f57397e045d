#pragma once

#include "wheels/Wheel.h"

#include <string>

// The wheel for a person: its tickets, its size against the bound, and in plain words what it promises.
std::string WheelText(const Wheel& wheel);

// "2 if 3".
std::string GuaranteeName(WheelGuarantee guarantee);

// "one draw in 4.2": how often a fair draw meets the wheel's condition.
std::string OneDrawIn(double condition);
