#pragma once

#include "data/Draw.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The built-in history block: ring counters, the ring of the latest 208 draws, the whole archive and the
// small tables of draw windows, in one fixed 4,156-byte layout.
namespace HistoryImageLayout {

inline constexpr std::size_t RingLatestOffset = 0;
inline constexpr std::size_t RingCyclesOffset = 1;
inline constexpr std::size_t RingOffset = 0; // slot s starts at 5 * s; row 0 holds the counters
inline constexpr std::size_t ArchiveOffset = 1046;
inline constexpr std::size_t ArchiveDraws = 618;
inline constexpr std::size_t WindowStartOffset = 4136;
inline constexpr std::size_t WindowLengthOffset = 4144;
inline constexpr std::size_t OverdueDivisorsOffset = 4150;
inline constexpr std::size_t Size = 4156;

inline constexpr std::array<std::uint8_t, 7> WindowStartTable = {0, 1, 105, 157, 183, 196, 209};
inline constexpr std::array<std::uint8_t, 6> WindowLengthTable = {0, 208, 104, 52, 26, 13};
inline constexpr std::array<std::uint8_t, 6> OverdueDivisors = {0, 104, 52, 26, 13, 7};

} // namespace HistoryImageLayout

using HistoryImageBytes = std::array<std::uint8_t, HistoryImageLayout::Size>;

// Lays out an archive of exactly 618 draws as the image; the ring holds the latest 208 of them.
HistoryImageBytes BuildHistoryImage(std::span<const Draw> archive);

// The draw stored at byte offset `offset` of an image.
Draw DrawAtOffset(std::span<const std::uint8_t> image, std::size_t offset);
