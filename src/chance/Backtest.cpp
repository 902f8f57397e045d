/*
 * Replays the history draw by draw for each picker, totals its matches, and sets the total against
 * the distribution of the same number of fair draws, which is built once and shared by the
 * pickers.
 */
#include "chance/Backtest.h"

#include "chance/MatchSumChance.h"
#include "data/DrawCalendar.h"

Backtest ComputeBacktest(std::span<const Draw> archive) {
    Backtest backtest;
    backtest.tested = static_cast<int>(archive.size()) - PickerWindow;
    backtest.firstDate = IsoDateText(DateOfDraw(PickerWindow));
    const MatchSumChance chance(backtest.tested);
    backtest.range95 = chance.Range95();
    for (Picker picker : Pickers) {
        PickerResult result;
        result.picker = picker;
        for (std::size_t i = PickerWindow; i < archive.size(); ++i) {
            // first(i) ends just before archive[i], so no pick can see the draw it is matched
            // with.
            int k = MatchCount(Pick(picker, archive.first(i)), archive[i]);
            ++result.matches[static_cast<std::size_t>(k)];
            result.total += k;
        }
        if (backtest.tested > 0) {
            result.mean = static_cast<double>(result.total) / backtest.tested;
            result.p = chance.AtLeast(result.total);
        }
        backtest.pickers.push_back(result);
    }
    return backtest;
}
