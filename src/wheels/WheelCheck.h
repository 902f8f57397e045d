#pragma once

#include "wheels/WheelGuarantee.h"

#include <array>
#include <cstdint>
#include <vector>

using Ticket = std::array<int, TicketSize>;

struct WheelCheck {
    std::int64_t checked = 0; // M-subsets of the pool looked at: all of them
    bool holds = false;       // whether each meets a ticket in T or more numbers
};

// Looks at every M-subset of the pool, on its own: it shares nothing with the search. A ticket with a
// number off the pool fails the check.
WheelCheck CheckWheel(const std::vector<int>& pool, WheelGuarantee guarantee,
                      const std::vector<Ticket>& tickets);
