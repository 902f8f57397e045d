#pragma once

#include <array>

// One value for each lottery number: number n at index n - 1.
template <typename T> using PerNumber = std::array<T, 35>;

// Under fair draws each number is in a draw with probability 5/35, and each pair with (5 * 4) / (35 * 34).
inline constexpr double NumberChance = 1.0 / 7.0;
inline constexpr double PairChance = 2.0 / 119.0;
inline constexpr int PairsOfNumbers = 35 * 34 / 2;
