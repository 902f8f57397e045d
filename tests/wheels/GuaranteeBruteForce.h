#pragma once

// The guarantee of a wheel checked the plainest way, sharing nothing with the program: every M of the pool's
// numbers, one set after another, against every ticket.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace test_support {

struct BruteForceCheck {
    std::int64_t sets = 0;    // the M-subsets of the pool looked at
    std::int64_t failing = 0; // those that meet no ticket in T or more numbers
};

inline void CheckFrom(const std::vector<int>& pool, std::size_t next, std::vector<int>& drawn, int t, int m,
                      const std::vector<std::vector<int>>& tickets, BruteForceCheck& check) {
    if (static_cast<int>(drawn.size()) == m) {
        ++check.sets;
        bool met = std::any_of(tickets.begin(), tickets.end(), [&](const std::vector<int>& ticket) {
            return std::count_if(ticket.begin(), ticket.end(), [&](int n) {
                       return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
                   }) >= t;
        });
        check.failing += met ? 0 : 1;
        return;
    }
    for (std::size_t i = next; i < pool.size(); ++i) {
        drawn.push_back(pool[i]);
        CheckFrom(pool, i + 1, drawn, t, m, tickets, check);
        drawn.pop_back();
    }
}

inline BruteForceCheck CheckByBruteForce(const std::vector<int>& pool, int t, int m,
                                         const std::vector<std::vector<int>>& tickets) {
    BruteForceCheck check;
    std::vector<int> drawn;
    CheckFrom(pool, 0, drawn, t, m, tickets, check);
    return check;
}

} // namespace test_support
