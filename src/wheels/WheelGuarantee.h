#pragma once

#include "base/Result.h"

#include <string>
#include <string_view>
#include <vector>

// "T if M": whenever at least M of the pool's numbers are among a draw's five, at least one ticket holds at
// least T of the drawn ones.
struct WheelGuarantee {
    int t = 2;
    int m = 2;

    friend constexpr bool operator==(WheelGuarantee, WheelGuarantee) = default;
};

constexpr int WheelNumbers = 35; // a ticket's numbers are 1..35
constexpr int TicketSize = 5;    // and five of them
constexpr int SmallestPool = 6;
constexpr int LargestPool = 20;

// A pool or a guarantee read from its text, or the one line that says what is wrong with it.

// "N1,N2,...,Nv": v distinct numbers 1..35, 6 <= v <= 20, in any order; the pool ascending.
base::Result<std::vector<int>> ParseWheelPool(std::string_view text);

// "TifM" with 2 <= T <= M <= 5; every pool of 6 or more numbers then holds the M.
base::Result<WheelGuarantee> ParseWheelGuarantee(std::string_view text);
