#pragma once

#include "stats/ChanceRange.h"

#include <optional>
#include <string>
#include <vector>

// The chance band of a count chart: the counts that chance alone gives 95% of the time, drawn as a line
// at each end of the range over the chart's bars.

// A number's count in `draws` draws: Binomial(draws, 1/7).
CountRange DrawnCountBand(int draws);

// Another number's count among the four others of each of the `drawn` draws that hold the chosen number:
// Binomial(drawn, 4/34); none when the chosen number was not drawn.
std::optional<CountRange> TogetherCountBand(int drawn);

// The rows of the band's lines: for each end k of the range with k >= min, the row 355 - h where a bar of
// count k would end, h = Trunc((k - min) x pixelsPerCount), while it lies at row 5 or further down.
std::vector<int> ChanceBandRows(CountRange range, int min, double pixelsPerCount);

// "Chance 95%: LO-HI".
std::string ChanceBandText(CountRange range);
