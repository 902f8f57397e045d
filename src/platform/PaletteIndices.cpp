#include "PaletteIndices.h"

#include <cstring>

namespace platform {

namespace {

std::uint32_t key_of(Color c) {
    return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

} // namespace

// The windows paint with a few flat colours: most rows repeat the row above, and within a row most pixels
// repeat the pixel before. Only the others reach the hash table of colours.
PaletteIndices::PaletteIndices(const Bitmap& bitmap, const Rect& area)
    : m_width(area.width()), m_slot_colour(1 << slot_bits, empty_slot), m_slot_index(1 << slot_bits) {
    m_indices = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(area.width()) *
                                                               area.height());
    const std::size_t row_bytes = static_cast<std::size_t>(m_width) * sizeof(Color);
    for (int y = area.top; y < area.bottom; ++y) {
        const Color* pixels = bitmap.row(y) + area.left;
        std::uint8_t* out = m_indices.get() + static_cast<std::size_t>(y - area.top) * m_width;
        if (y > area.top && std::memcmp(pixels, bitmap.row(y - 1) + area.left, row_bytes) == 0) {
            std::memcpy(out, out - m_width, static_cast<std::size_t>(m_width));
        } else if (!index_row(pixels, out)) {
            m_palette.clear();
            m_indices.reset();
            return;
        }
    }
}

namespace {

// Whether the five pixels from p each equal the pixel before them: fifteen bytes against the fifteen three
// bytes earlier, in two overlapping pairs of words.
bool five_repeat(const unsigned char* p) {
    std::uint64_t at[2], before[2];
    std::memcpy(&at[0], p, 8);
    std::memcpy(&before[0], p - 3, 8);
    std::memcpy(&at[1], p + 7, 8);
    std::memcpy(&before[1], p + 4, 8);
    return at[0] == before[0] && at[1] == before[1];
}

} // namespace

bool PaletteIndices::index_row(const Color* pixels, std::uint8_t* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    std::uint8_t index = 0;
    if (!add_colour(pixels[0], index))
        return false;
    out[0] = index;
    int x = 1;
    while (x < m_width) {
        if (!(pixels[x] == pixels[x - 1])) {
            if (!add_colour(pixels[x], index))
                return false;
        } else if (x + 5 <= m_width && five_repeat(bytes + static_cast<std::size_t>(x) * sizeof(Color))) {
            std::memset(out + x, index, 5);
            x += 5;
            continue;
        }
        out[x++] = index;
    }
    return true;
}

// Finds the colour's index, adding the colour to the palette when it is new; false when the palette is full.
bool PaletteIndices::add_colour(Color colour, std::uint8_t& index) {
    const std::uint32_t key = key_of(colour);
    std::size_t slot = (key * 2654435761u) >> (32 - slot_bits);
    while (m_slot_colour[slot] != empty_slot) {
        if (m_slot_colour[slot] == key) {
            index = m_slot_index[slot];
            return true;
        }
        slot = (slot + 1) & (m_slot_colour.size() - 1);
    }
    if (m_palette.size() == max_colours)
        return false;
    index = static_cast<std::uint8_t>(m_palette.size());
    m_slot_colour[slot] = key;
    m_slot_index[slot] = index;
    m_palette.push_back(colour);
    return true;
}

} // namespace platform
