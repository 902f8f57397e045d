/*
 * Tallies the archive from draw 0 through selectedDraw; a negative selection leaves every count
 * zero.
 */
#include "dated/ArchiveCounts.h"

ArchiveCountTable ComputeArchiveCounts(const DrawHistory& history, int selectedDraw) {
    ArchiveCountTable counts{};
    for (int k = 0; k <= selectedDraw; ++k)
        for (auto n : history.ArchiveDraw(k).numbers)
            counts[n] += 1;
    return counts;
}
