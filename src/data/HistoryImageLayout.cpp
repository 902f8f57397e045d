/*
 * Lays a history out as one block of bytes: the latest RingSize draws as a ring, the whole archive
 * in draw order, and three fixed tables. BuildHistoryImage needs at least RingSize draws, and
 * DrawAtOffset reads a draw back.
 */
#include "data/HistoryImageLayout.h"

#include <algorithm>

using namespace HistoryImageLayout;

namespace {

void PutDraw(HistoryImageBytes& image, std::size_t offset, const Draw& draw) {
    std::copy(draw.numbers.begin(), draw.numbers.end(), image.begin() + offset);
}

template <std::size_t N>
void PutTable(HistoryImageBytes& image, std::size_t offset, const std::array<std::uint8_t, N>& table) {
    std::copy(table.begin(), table.end(), image.begin() + offset);
}

} // namespace

HistoryImageBytes BuildHistoryImage(std::span<const Draw> archive) {
    HistoryImageBytes image{};
    int drawCount = static_cast<int>(archive.size());
    // Runs from 1 to RingSize, so that drawCount is cycles * RingSize + latest: RingSize draws
    // give latest RingSize and 0 cycles, one more gives 1 and 1.
    int latest = (drawCount - 1) % RingSize + 1;
    image[RingLatestOffset] = static_cast<std::uint8_t>(latest);
    image[RingCyclesOffset] = static_cast<std::uint8_t>((drawCount - latest) / RingSize);
    // Slots count from 1 as latest does, so the last draw lands in slot latest.
    for (int k = drawCount - RingSize; k < drawCount; ++k)
        PutDraw(image, RingOffset + 5 * (k % RingSize + 1), archive[k]);
    for (int k = 0; k < drawCount; ++k)
        PutDraw(image, ArchiveOffset + 5 * k, archive[k]);
    PutTable(image, WindowStartOffset, WindowStartTable);
    PutTable(image, WindowLengthOffset, WindowLengthTable);
    PutTable(image, OverdueDivisorsOffset, OverdueDivisors);
    return image;
}

// The caller keeps offset + NumbersPerDraw within the image; nothing here checks it.
Draw DrawAtOffset(std::span<const std::uint8_t> image, std::size_t offset) {
    Draw draw;
    std::copy_n(image.begin() + offset, NumbersPerDraw, draw.numbers.begin());
    return draw;
}
