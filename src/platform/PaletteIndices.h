#pragma once

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A part of a bitmap as indices into a palette of its colours, in the order they first appear, when it
// has at most max_colours of them: what a palette PNG holds. The bitmap is read once, when this is made:
// each row is kept as its runs of one colour (a row that repeats the row above as that row's runs), and
// the indices of a row are laid out from them, into a buffer of one row, when the row is asked for.
class PaletteIndices {
  public:
    static constexpr std::size_t max_colours = 256;

    // area must lie inside the bitmap.
    PaletteIndices(const Bitmap& bitmap, const Rect& area);

    // Empty when the area has more than max_colours colours, or is too wide to keep as runs.
    const std::vector<Color>& palette() const { return m_palette; }
    // Whether row y of the area, counted from its top, has the pixels of the row above it.
    bool repeats_row_above(int y) const {
        return y > 0 &&
               m_rows[static_cast<std::size_t>(y)].first == m_rows[static_cast<std::size_t>(y) - 1].first;
    }
    // Row y of the area as indices, valid until the next call. Needs a palette.
    std::span<const std::uint8_t> row(int y);

  private:
    // A run is the palette index of its colour and the x just after it, in one word.
    static constexpr int index_bits = 8;
    static constexpr int max_width = 1 << (32 - index_bits);

    static std::uint32_t key_of(Color c) {
        return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
    }
    // The colour's index, the colour added to the palette when it is new; false when the palette is full.
    bool add_colour(std::uint32_t key, Color colour, std::uint8_t& index);
    std::size_t slot_of(std::uint32_t key) const;

    static constexpr int slot_bits = 10; // four slots a colour keeps the probe chains short
    static constexpr std::uint32_t empty_slot = 0xFFFFFFFF;

    std::vector<Color> m_palette;
    std::vector<std::uint32_t> m_runs;
    // Each row's runs in m_runs, from first up to end; a row that repeats the row above has its runs.
    struct RowRuns {
        std::uint32_t first, end;
    };
    std::vector<RowRuns> m_rows;
    std::vector<std::uint32_t> m_slot_colour;
    std::vector<std::uint8_t> m_slot_index;
    std::vector<std::uint8_t> m_row;
};

} // namespace platform
