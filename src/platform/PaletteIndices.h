#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Rect.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// A part of a bitmap as indices into a palette of its colours, in the order they first appear, when it
// has at most max_colours of them: what a palette PNG holds.
class PaletteIndices {
  public:
    static constexpr std::size_t max_colours = 256;

    // area must lie inside the bitmap.
    PaletteIndices(const Bitmap& bitmap, const Rect& area);

    // Empty when the area has more than max_colours colours.
    const std::vector<Color>& palette() const { return m_palette; }
    // Row y of the area, counted from its top.
    std::span<const std::uint8_t> row(int y) const {
        return {m_indices.get() + static_cast<std::size_t>(y) * m_width, static_cast<std::size_t>(m_width)};
    }

  private:
    bool index_row(const Color* pixels, std::uint8_t* out);
    bool add_colour(Color colour, std::uint8_t& index);

    static constexpr int slot_bits = 10; // four slots a colour keeps the probe chains short
    static constexpr std::uint32_t empty_slot = 0xFFFFFFFF;

    int m_width;
    std::vector<Color> m_palette;
    std::unique_ptr<std::uint8_t[]> m_indices; // every index is written before it is read: left unfilled
    std::vector<std::uint32_t> m_slot_colour;
    std::vector<std::uint8_t> m_slot_index;
};

} // namespace platform
