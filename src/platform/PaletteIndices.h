#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A part of a bitmap as indices into a palette of its colours, in the order they first appear, when it
// has at most max_colours of them: what a palette PNG holds. The palette is found when it is made; the
// indices are made one row at a time, as the rows are asked for, into a buffer of one row: a whole
// picture of indices would be fresh memory, whose pages cost more to fault in than indexing a row twice.
class PaletteIndices {
  public:
    static constexpr std::size_t max_colours = 256;

    // area must lie inside the bitmap, and the bitmap must outlive this.
    PaletteIndices(const Bitmap& bitmap, const Rect& area);

    // Empty when the area has more than max_colours colours.
    const std::vector<Color>& palette() const { return m_palette; }
    // Whether row y of the area, counted from its top, has the pixels of the row above it.
    bool repeats_row_above(int y) const { return m_repeats[static_cast<std::size_t>(y)] != 0; }
    // Row y of the area as indices, valid until the next call. Needs a palette.
    std::span<const std::uint8_t> row(int y);

  private:
    const Color* pixels_of_row(int y) const { return m_bitmap.row(m_area.top + y) + m_area.left; }
    bool add_colour(Color colour);
    std::uint8_t index_of(Color colour) const;
    std::size_t slot_of(std::uint32_t key) const;

    static constexpr int slot_bits = 10; // four slots a colour keeps the probe chains short
    static constexpr std::uint32_t empty_slot = 0xFFFFFFFF;

    const Bitmap& m_bitmap;
    Rect m_area;
    std::vector<Color> m_palette;
    std::vector<std::uint8_t> m_repeats;
    std::vector<std::uint32_t> m_slot_colour;
    std::vector<std::uint8_t> m_slot_index;
    std::vector<std::uint8_t> m_row;
    int m_row_y = -1; // the row that m_row holds
};

} // namespace platform
