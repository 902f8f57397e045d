/*
 * Adds one for each number of each draw from the window's start up to RingSize.
 */
#include "analyses/FrequencyCounts.h"

NumberCountTable ComputeFrequencyCounts(const DrawHistory& history, int selection) {
    NumberCountTable counts{};
    for (int k = history.WindowStartTable(selection); k <= RingSize; ++k)
        for (int position = 1; position <= NumbersPerDraw; ++position)
            counts[history.RecentNumber(k, position)] += 1;
    return counts;
}
