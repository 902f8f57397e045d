#pragma once

#include <string>

// value with `decimals` decimals, rounded halves away from zero at that decimal of its exact decimal
// expansion; a minus sign whenever value is negative, also when it rounds to zero; at least one digit
// before the point; no blanks. value is finite.
std::string FixedPointText(double value, int decimals);
