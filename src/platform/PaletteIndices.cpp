#include "PaletteIndices.h"

#include <bit>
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
    m_indices.resize(static_cast<std::size_t>(area.width()) * area.height());
    const std::size_t row_bytes = static_cast<std::size_t>(m_width) * sizeof(Color);
    for (int y = area.top; y < area.bottom; ++y) {
        const Color* pixels = bitmap.row(y) + area.left;
        std::uint8_t* out = m_indices.data() + static_cast<std::size_t>(y - area.top) * m_width;
        if (y > area.top && std::memcmp(pixels, bitmap.row(y - 1) + area.left, row_bytes) == 0) {
            std::memcpy(out, out - m_width, static_cast<std::size_t>(m_width));
        } else if (!index_row(pixels, out)) {
            m_palette.clear();
            m_indices.clear();
            return;
        }
    }
}

bool PaletteIndices::index_row(const Color* pixels, std::uint8_t* out) {
    // A pixel equals the one before when the first three of the four bytes from it do: one load and one
    // compare a pixel. The last pixel has no fourth byte after it and is read as a colour.
    constexpr std::uint32_t pixel_bytes = std::endian::native == std::endian::little ? 0x00FFFFFF : 0xFFFFFF00;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    const auto word_at = [bytes](int x) {
        std::uint32_t word;
        std::memcpy(&word, bytes + static_cast<std::size_t>(x) * sizeof(Color), sizeof word);
        return word & pixel_bytes;
    };
    std::uint8_t index = 0;
    if (!add_colour(pixels[0], index))
        return false;
    out[0] = index;
    std::uint32_t previous = m_width > 1 ? word_at(0) : 0;
    for (int x = 1; x < m_width - 1; ++x) {
        const std::uint32_t word = word_at(x);
        if (word != previous && !add_colour(pixels[x], index))
            return false;
        previous = word;
        out[x] = index;
    }
    if (m_width > 1) {
        const int last = m_width - 1;
        if (!(pixels[last] == pixels[last - 1]) && !add_colour(pixels[last], index))
            return false;
        out[last] = index;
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
