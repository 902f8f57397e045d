#pragma once

#include <span>
#include <utility>

// For each (golden name, script) pair: runs the script on a fresh application, takes a shot of the front
// window and expects it to equal the golden picture of that name.
void ExpectShotsMatchGoldens(std::span<const std::pair<const char*, const char*>> cases);
