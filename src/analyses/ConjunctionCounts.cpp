/*
 * Scans the window once and counts every number of each draw that holds chosenNumber.
 */
#include "analyses/ConjunctionCounts.h"

ConjunctionCounts ComputeConjunctionCounts(const DrawHistory& history, int chosenNumber, int selection) {
    ConjunctionCounts result;
    for (int k = history.WindowStartTable(selection); k <= RingSize; ++k) {
        const Draw& draw = history.RecentDraw(k);
        if (!draw.contains(chosenNumber))
            continue;
        result.drawn += 1;
        for (auto n : draw.numbers)
            result.counts[n] += 1;
    }
    // The loop counted the chosen number along with its four companions.
    result.counts[chosenNumber] = 0;
    return result;
}
