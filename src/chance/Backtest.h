#pragma once

#include "chance/Pickers.h"
#include "chance/TicketCheck.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// How one picker's five numbers matched each tested draw.
struct PickerResult {
    Picker picker = Picker::Hot;
    PerMatchCount<int> matches{}; // the tested draws it matched exactly k numbers of
    int total = 0;                // sum of k x matches[k]
    std::optional<double> mean;   // total / tested; none when no draw was tested
    std::optional<double> p;      // P(S >= total) under fair draws; none when no draw was tested
    int threePlus() const { return matches[3] + matches[4] + matches[5]; }
};

// The walk-forward test of the pickers: before each draw i = 209..N of the history each picker picks from
// draws 1..i-1 alone, and its picks are matched with draw i.
struct Backtest {
    int tested = 0;        // M = N - 208
    std::string firstDate; // ISO date of draw 209, the first tested (still ahead when M = 0)
    double expectedMean = ExpectedMatches;
    CountRange range95; // of S, the sum of M fair matches
    double threshold = 0.05 / 6;
    std::vector<PickerResult> pickers; // in the order of Pickers
};

// `archive` holds at least 208 draws in draw order.
Backtest ComputeBacktest(std::span<const Draw> archive);
