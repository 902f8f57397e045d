#pragma once

#include <array>
#include <cstdint>

// The five numbers of one drawing, positions 1..5 held at numbers[0..4] in the order they were stored.
// Nothing sorts a draw: one built-in draw is stored out of ascending order and must read back that way.
struct Draw {
    std::array<std::uint8_t, 5> numbers{};

    bool contains(int number) const {
        for (auto n : numbers)
            if (n == number)
                return true;
        return false;
    }

    bool operator==(const Draw&) const = default;
};

inline constexpr int LowestNumber = 1;
inline constexpr int HighestNumber = 35;
inline constexpr int NumbersPerDraw = 5;

// The ring keeps the latest RingSize draws; RecentDraws has one row more, for the next draw.
inline constexpr int RingSize = 208;
inline constexpr int NextRecentIndex = RingSize + 1;

// A draw is valid when its five numbers lie in 1..35 and are distinct.
bool IsValidDraw(const Draw& draw);
