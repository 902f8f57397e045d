#include "platform/PaletteIndices.h"

#include <bit>
#include <cstring>
#include <utility>

namespace platform {

namespace {

// The first pixel after x, up to width, that differs from the pixel before it: where the run of pixel x
// ends. A pixel differs from the one before it exactly where one of its bytes differs from the byte three
// before, so the row is compared with itself three bytes on, sixteen bytes at a time while they match.
int run_end(const Color* pixels, int x, int width) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(pixels);
    const std::size_t end = static_cast<std::size_t>(width) * sizeof(Color);
    std::size_t at = static_cast<std::size_t>(x + 1) * sizeof(Color);
    auto word_at = [bytes](std::size_t offset) {
        std::uint64_t word;
        std::memcpy(&word, bytes + offset, sizeof word);
        return word;
    };
    for (; at + 16 <= end; at += 16)
        if (((word_at(at) ^ word_at(at - 3)) | (word_at(at + 8) ^ word_at(at + 5))) != 0)
            break;
    for (; at + 8 <= end; at += 8) {
        if (const std::uint64_t differ = word_at(at) ^ word_at(at - 3); differ != 0) {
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
    : m_rows(static_cast<std::size_t>(area.height())), m_slot_colour(1 << slot_bits, empty_slot),
      m_slot_index(1 << slot_bits) {
    const int width = area.width();
    if (width >= max_width)
        return;
    const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(Color);
    // Room for the runs of the windows' pictures, so that the list is not copied as it grows.
    m_runs.reserve(static_cast<std::size_t>(area.height()) * 32);
    const Color* above = nullptr;
    for (int y = 0; y < area.height(); ++y) {
        const Color* pixels = bitmap.row(area.top + y) + area.left;
        RowRuns& runs = m_rows[static_cast<std::size_t>(y)];
        if (above && std::memcmp(pixels, above, row_bytes) == 0) {
            runs = m_rows[static_cast<std::size_t>(y) - 1];
            continue;
        }
        above = pixels;
        runs.first = static_cast<std::uint32_t>(m_runs.size());
        // Text and bars alternate two colours along a row: the colour of the run before the last one
        // needs no search.
        std::uint32_t two_back = empty_slot, one_back = empty_slot;
        std::uint8_t two_back_index = 0, one_back_index = 0;
        for (int x = 0, end = 0; x < width; x = end) {
            std::uint8_t index = two_back_index;
            const std::uint32_t key = key_of(pixels[x]);
            if (key != two_back && !add_colour(key, pixels[x], index)) {
                m_palette.clear();
                return;
            }
            two_back = std::exchange(one_back, key);
            two_back_index = std::exchange(one_back_index, index);
            end = run_end(pixels, x, width);
            m_runs.push_back(static_cast<std::uint32_t>(end) << index_bits | index);
        }
        runs.end = static_cast<std::uint32_t>(m_runs.size());
    }
    m_row.resize(static_cast<std::size_t>(width));
}

std::span<const std::uint8_t> PaletteIndices::row(int y) {
    const RowRuns& runs = m_rows[static_cast<std::size_t>(y)];
    std::uint32_t x = 0;
    for (std::uint32_t i = runs.first; i < runs.end; ++i) {
        const std::uint32_t end = m_runs[i] >> index_bits;
        std::memset(m_row.data() + x, static_cast<int>(m_runs[i] & 0xFF), end - x);
        x = end;
    }
    return m_row;
}

std::size_t PaletteIndices::slot_of(std::uint32_t key) const {
    std::size_t slot = (key * 2654435761u) >> (32 - slot_bits);
    while (m_slot_colour[slot] != empty_slot && m_slot_colour[slot] != key)
        slot = (slot + 1) & (m_slot_colour.size() - 1);
    return slot;
}

bool PaletteIndices::add_colour(std::uint32_t key, Color colour, std::uint8_t& index) {
    const std::size_t slot = slot_of(key);
    if (m_slot_colour[slot] != key) {
        if (m_palette.size() == max_colours)
            return false;
        m_slot_colour[slot] = key;
        m_slot_index[slot] = static_cast<std::uint8_t>(m_palette.size());
        m_palette.push_back(colour);
    }
    index = m_slot_index[slot];
    return true;
}

} // namespace platform
