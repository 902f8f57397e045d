#include "PaletteIndices.h"

#include <bit>
#include <cstring>

namespace platform {

namespace {

std::uint32_t key_of(Color c) {
    return std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue;
}

// The first pixel after x, up to width, that differs from the pixel before it: where the run of pixel x
// ends. A pixel differs from the one before it exactly where one of its bytes differs from the byte three
// before, so the row is compared with itself three bytes on, eight bytes at a time.
int run_end(const Color* pixels, int x, int width) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    const std::size_t end = static_cast<std::size_t>(width) * sizeof(Color);
    std::size_t at = static_cast<std::size_t>(x + 1) * sizeof(Color);
    for (; at + 8 <= end; at += 8) {
        std::uint64_t here, before;
        std::memcpy(&here, bytes + at, 8);
        std::memcpy(&before, bytes + at - 3, 8);
        if (const std::uint64_t differ = here ^ before; differ != 0) {
            const int first_byte = std::endian::native == std::endian::little ? std::countr_zero(differ)
                                                                              : std::countl_zero(differ);
            return static_cast<int>((at + static_cast<std::size_t>(first_byte / 8)) / sizeof(Color));
        }
    }
    for (; at < end; ++at)
        if (bytes[at] != bytes[at - 3])
            return static_cast<int>(at / sizeof(Color));
    return width;
}

} // namespace

// The windows paint with a few flat colours: most rows repeat the row above, and within a row most pixels
// repeat the pixel before. Only the first pixel of each run reaches the hash table of colours.
PaletteIndices::PaletteIndices(const Bitmap& bitmap, const Rect& area)
    : m_bitmap(bitmap), m_area(area), m_repeats(static_cast<std::size_t>(area.height())),
      m_slot_colour(1 << slot_bits, empty_slot), m_slot_index(1 << slot_bits) {
    const int width = area.width();
    const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(Color);
    for (int y = 0; y < area.height(); ++y) {
        const Color* pixels = pixels_of_row(y);
        if (y > 0 && std::memcmp(pixels, pixels_of_row(y - 1), row_bytes) == 0) {
            m_repeats[static_cast<std::size_t>(y)] = 1;
            continue;
        }
        for (int x = 0; x < width; x = run_end(pixels, x, width)) {
            if (!add_colour(pixels[x])) {
                m_palette.clear();
                return;
            }
        }
    }
    m_row.resize(static_cast<std::size_t>(width));
}

std::span<const std::uint8_t> PaletteIndices::row(int y) {
    if (y != m_row_y && !(y == m_row_y + 1 && repeats_row_above(y))) {
        const Color* pixels = pixels_of_row(y);
        const int width = m_area.width();
        for (int x = 0, end = 0; x < width; x = end) {
            end = run_end(pixels, x, width);
            std::memset(m_row.data() + x, index_of(pixels[x]), static_cast<std::size_t>(end - x));
        }
    }
    m_row_y = y;
    return m_row;
}

std::size_t PaletteIndices::slot_of(std::uint32_t key) const {
    std::size_t slot = (key * 2654435761u) >> (32 - slot_bits);
    while (m_slot_colour[slot] != empty_slot && m_slot_colour[slot] != key)
        slot = (slot + 1) & (m_slot_colour.size() - 1);
    return slot;
}

// Adds the colour to the palette when it is new; false when the palette is full.
bool PaletteIndices::add_colour(Color colour) {
    const std::uint32_t key = key_of(colour);
    const std::size_t slot = slot_of(key);
    if (m_slot_colour[slot] == key)
        return true;
    if (m_palette.size() == max_colours)
        return false;
    m_slot_colour[slot] = key;
    m_slot_index[slot] = static_cast<std::uint8_t>(m_palette.size());
    m_palette.push_back(colour);
    return true;
}

// Only for colours of the area, which are all in the palette.
std::uint8_t PaletteIndices::index_of(Color colour) const {
    return m_slot_index[slot_of(key_of(colour))];
}

} // namespace platform
