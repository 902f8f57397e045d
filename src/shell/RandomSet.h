#pragma once

#include <array>
#include <cstdint>

// Five distinct numbers 1..35 proposed by the random generator, in drawing order until the random numbers
// window sorts them.
using RandomNumbers = std::array<std::uint8_t, 5>;

// Centiseconds since midnight: the seed of every generation, so that two generations at the same
// time of day give the same set.
using TimeOfDaySeed = std::uint32_t;

// Reseeds the generator from the time of day and draws a new set, retrying each pick until it differs from
// the picks before it.
RandomNumbers GenerateRandomSet(TimeOfDaySeed seed);
