#pragma once

#include <array>
#include <cstdint>

namespace platform {

// One character cell of the bitmap font: advance x 16 pixels, bit x of rows[y] set where the glyph has ink
// at (x, y) of the cell.
struct FontGlyph {
    static constexpr int cell_height = 16;

    std::uint8_t advance = 0;
    std::array<std::uint16_t, cell_height> rows{};
};

} // namespace platform
