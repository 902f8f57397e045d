#include "analyses/SkipCounts.h"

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
    // Skips are cut at LongestSkip, so a drawing more than LongestSkip draws before the span cannot change
    // the first skip into it: the walk starts there, as if the number had been drawn just before, and the
    // cost follows the span rather than the length of the history.
    const int first = std::max(0, latest - span - LongestSkip);
    int afterPrevious = first; // the draw just after the previous drawing; 0 before the first
    for (int k = first; k <= latest; ++k) {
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
