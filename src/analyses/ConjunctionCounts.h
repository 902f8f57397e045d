#pragma once

#include "analyses/FrequencyCounts.h"
#include "data/DrawHistory.h"

// How often each number shared a draw with a chosen number during a window of recent draws.
struct ConjunctionCounts {
    NumberCountTable counts{}; // per number 1..35; the chosen number's own count is 0
    int drawn = 0;             // the window's draws that hold the chosen number
};

// chosenNumber 1..35; selection 1..5: the last 208, 104, 52, 26, 13 draws. The counts add up to four
// times `drawn`.
ConjunctionCounts ComputeConjunctionCounts(const DrawHistory& history, int chosenNumber, int selection);
