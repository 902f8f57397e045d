#include "SkipCounts.h"

#include <algorithm>

namespace {

int LatestDrawIndex(const DrawHistory& history) {
    return history.DrawCount() - 1;
}

void CountSkip(SkipCounts& counts, int gap) {
    counts[std::min(gap, LongestSkip)] += 1;
}

} // namespace

int SkipSpan(const DrawHistory& history, int drawsToTest) {
    if (drawsToTest == SinceFirstDraw)
        return LatestDrawIndex(history);
    return history.WindowLengthTable(drawsToTest);
}

SkipCounts ComputeSkipCounts(const DrawHistory& history, int number, int span) {
    SkipCounts counts{};
    const int latest = LatestDrawIndex(history);
    int afterPrevious = 0; // the draw just after the previous drawing; 0 before the first
    for (int k = 0; k <= latest; ++k) {
        if (!history.ArchiveDraw(k).contains(number))
            continue;
        const int gap = k - afterPrevious;
        afterPrevious = k + 1;
        if (k > latest - span)
            CountSkip(counts, gap);
    }
    if (afterPrevious < latest + 1)
        CountSkip(counts, latest + 1 - afterPrevious);
    return counts;
}
