#pragma once

#include "data/Draw.h"
#include "data/HistoryImageLayout.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The draw history of the run: every draw since the first (DrawArchive), the ring of the latest 208 draws,
// and RecentDraws, the working copy of those 208 in chronological order plus an empty row 209 for the next
// draw. Readers index the tables directly; the store checks no index.
class DrawHistory {
  public:
    // Reads the built-in image.
    void LoadHistory();
    // Reads an image in the built-in layout; its archive must hold DrawCount draws.
    void LoadHistory(std::span<const std::uint8_t, HistoryImageLayout::Size> image);
    // Makes `archive` (at least 208 draws) the history: ring, counters and RecentDraws follow from it.
    void RebuildFromArchive(std::vector<Draw> archive);

    std::int16_t DrawCount() const { return m_drawCount; }
    const Draw& ArchiveDraw(int drawIndex) const { return m_archive[drawIndex]; }
    const std::vector<Draw>& DrawArchive() const { return m_archive; }

    const Draw& RecentDraw(int recentIndex) const { return m_recentDraws[recentIndex]; }
    std::uint8_t RecentNumber(int recentIndex, int position) const {
        return m_recentDraws[recentIndex].numbers[position - 1];
    }

    std::uint8_t RingLatest() const { return m_ringLatest; }
    std::uint8_t RingCycles() const { return m_ringCycles; }
    const Draw& RingSlot(int slot) const { return m_recentRing[slot]; }

    std::uint8_t WindowStartTable(int s) const { return m_windowStart[s]; }
    std::uint8_t WindowLengthTable(int s) const { return m_windowLength[s]; }
    std::uint8_t OverdueDivisors(int s) const { return m_overdueDivisors[s]; }

    // The analyses' shared working counters, one per number 1..35 (index 0 is never counted).
    std::array<std::int16_t, 36>& NumberCounts() { return m_numberCounts; }

  private:
    void FillRecentDraws();

    std::vector<Draw> m_archive;
    std::array<Draw, RingSize + 1> m_recentRing{};         // slots 1..208
    std::array<Draw, NextRecentIndex + 1> m_recentDraws{}; // rows 1..209
    std::uint8_t m_ringLatest = 0;
    std::uint8_t m_ringCycles = 0;
    std::int16_t m_drawCount = 0;
    std::array<std::uint8_t, 7> m_windowStart = HistoryImageLayout::WindowStartTable;
    std::array<std::uint8_t, 6> m_windowLength = HistoryImageLayout::WindowLengthTable;
    std::array<std::uint8_t, 6> m_overdueDivisors = HistoryImageLayout::OverdueDivisors;
    std::array<std::int16_t, 36> m_numberCounts{};
};
