#pragma once

#include <string>

// The decimal digits of value right-aligned in a field of width characters with leading blanks; a value
// wider than its field is written in full.
std::string NumberText(int value, int width);
