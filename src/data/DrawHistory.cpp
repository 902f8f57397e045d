/*
 * Fills the draw tables from a byte image or from a finished archive. Both ways set the ring and
 * its latest slot before FillRecentDraws, which derives the chronological rows from those. A
 * rebuild leaves the window and divisor tables as they were.
 */
#include "data/DrawHistory.h"

#include "data/HistoryImage.h"

#include <algorithm>

using namespace HistoryImageLayout;

void DrawHistory::LoadHistory() {
    LoadHistory(HistoryImage);
}

void DrawHistory::LoadHistory(std::span<const std::uint8_t, Size> image) {
    m_ringLatest = image[RingLatestOffset];
    m_ringCycles = image[RingCyclesOffset];
    m_drawCount = static_cast<std::int16_t>(m_ringCycles * RingSize + m_ringLatest);
    for (int s = 1; s <= RingSize; ++s)
        m_recentRing[s] = DrawAtOffset(image, RingOffset + 5 * s);
    m_archive.resize(m_drawCount);
    for (int k = 0; k < m_drawCount; ++k)
        m_archive[k] = DrawAtOffset(image, ArchiveOffset + 5 * k);
    std::copy_n(image.begin() + WindowStartOffset, m_windowStart.size(), m_windowStart.begin());
    std::copy_n(image.begin() + WindowLengthOffset, m_windowLength.size(), m_windowLength.begin());
    std::copy_n(image.begin() + OverdueDivisorsOffset, m_overdueDivisors.size(), m_overdueDivisors.begin());
    FillRecentDraws();
}

void DrawHistory::RebuildFromArchive(std::vector<Draw> archive) {
    m_archive = std::move(archive);
    m_drawCount = static_cast<std::int16_t>(m_archive.size());
    // Taking one off first keeps a full ring at slot 208, not 0: 416 draws give latest 208 and
    // cycles 1, and 1 * 208 + 208 is 416 again.
    m_ringLatest = static_cast<std::uint8_t>((m_drawCount - 1) % RingSize + 1);
    m_ringCycles = static_cast<std::uint8_t>((m_drawCount - m_ringLatest) / RingSize);
    for (int k = m_drawCount - RingSize; k < m_drawCount; ++k)
        m_recentRing[k % RingSize + 1] = m_archive[k];
    FillRecentDraws();
}

// Walks the ring from the slot after the latest (the oldest draw still held) round to the latest.
void DrawHistory::FillRecentDraws() {
    // With the latest in slot 3, row 1 takes slot 4, row 205 slot 208, row 206 wraps to slot 1 and
    // row 208 ends on slot 3.
    int cursor = m_ringLatest;
    for (int r = 1; r <= RingSize; ++r) {
        cursor += 1;
        if (cursor > RingSize)
            cursor = 1;
        m_recentDraws[r] = m_recentRing[cursor];
    }
    m_recentDraws[NextRecentIndex] = Draw{};
}
