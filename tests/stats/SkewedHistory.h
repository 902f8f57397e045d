#pragma once

#include "data/Draw.h"

#include <vector>

// A history no fair game would give: number 1 in every draw, 35 in none, and the other four numbers of each
// draw stepping through 2..34 in turn.
inline std::vector<Draw> SkewedHistory(int draws) {
    std::vector<Draw> archive;
    for (int i = 0; i < draws; ++i) {
        Draw draw{{1}};
        for (int k = 0; k < 4; ++k)
            draw.numbers[k + 1] = static_cast<std::uint8_t>(2 + (4 * i + k) % 33);
        archive.push_back(draw);
    }
    return archive;
}
