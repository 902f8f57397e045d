/*
 * Works out the 95% range of a count under fair draws, and turns its ends into chart rows and a
 * caption.
 */
#include "stats/ChanceBand.h"

#include "stats/PerNumber.h"

namespace {

constexpr int BaseRow = 355;
constexpr int TopRow = 5;
constexpr double OtherNumberChance = 4.0 / 34.0; // one of the four others among the 34 other numbers

} // namespace

CountRange DrawnCountBand(int draws) {
    return ChanceRange95(draws, NumberChance);
}

std::optional<CountRange> TogetherCountBand(int drawn) {
    if (drawn == 0)
        return std::nullopt;
    return ChanceRange95(drawn, OtherNumberChance);
}

std::vector<int> ChanceBandRows(CountRange range, int min, double pixelsPerCount) {
    // A range of a single count gives one line, not two on the same row.
    std::vector<int> ends{range.lo};
    if (range.hi != range.lo)
        ends.push_back(range.hi);
    std::vector<int> rows;
    for (int k : ends) {
        if (k < min)
            continue;
        // Rows grow downwards: with min 10 and 2.5 pixels per count, k = 15 gives 355 - 12 = 343.
        int row = BaseRow - static_cast<int>((k - min) * pixelsPerCount);
        if (row >= TopRow)
            rows.push_back(row);
    }
    return rows;
}

std::string ChanceBandText(CountRange range) {
    return "Chance 95%: " + std::to_string(range.lo) + "-" + std::to_string(range.hi);
}
