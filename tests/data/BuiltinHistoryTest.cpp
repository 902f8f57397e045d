// Every figure that the analyses show for the built-in history, checked against the store's draws. The
// figures are computed here straight from the draws, the way each analysis computes them, so that a change
// of the built-in data that would change a picture fails here first.

#include "DrawHistory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Counts = std::array<int, 36>;

// ArchiveDraw counts from 0, so the last of the 618 draws is 617. The skip counts rely on this
// constant, and the first fact of the test checks the draw count it comes from.
constexpr int LatestDrawIndex = 617;

// Loaded on first use and then shared, read-only, by all the helpers, so every figure comes from
// the same draws.
const DrawHistory& Store() {
    static const DrawHistory builtIn = [] {
        DrawHistory history;
        history.LoadHistory();
        return history;
    }();
    return builtIn;
}

// The space goes in only once there is text, so an empty list gives an empty string; the fact
// about equal counts expects just that.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// Keeps the stored order, which is how draw 275 shows up as 21 24 27 26 31.
std::string NumbersText(const Draw& draw) {
    std::vector<std::string> parts;
    for (auto n : draw.numbers)
        parts.push_back(std::to_string(n));
    return Join(parts);
}

// "index:count" for every non-zero count.
template <std::size_t N> std::string TallyText(const std::array<int, N>& counts) {
    std::vector<std::string> parts;
    // The index is printed as it is: a number for the 36 counts, a skip length for the 100 skip
    // counts, where 0 is a real entry.
    for (std::size_t i = 0; i < N; ++i)
        if (counts[i] != 0)
            parts.push_back(std::to_string(i) + ":" + std::to_string(counts[i]));
    return Join(parts);
}

// Rounds to the given decimals, unlike the pixel values, which are truncated: 331 / 37 = 8.9459 is
// shown as 8.95.
std::string FixedText(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string PointText(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// The draw of a DrawIndex, when the recent row and the ring slot that the store derives from it hold the
// same numbers.
std::string DrawSeenThreeWays(int drawIndex, int recentIndex, int slot) {
    // Recent row k is draw 409 + k, and draw d sits in ring slot d % 208 + 1: draw 415 is row 6 in
    // slot 208, and draw 416 is row 7, back in slot 1. A view that disagrees adds its own remark,
    // so a failure tells which one is off.
    std::string text = NumbersText(Store().ArchiveDraw(drawIndex));
    if (Store().RecentDraw(recentIndex) != Store().ArchiveDraw(drawIndex))
        text += " (recent row differs)";
    if (Store().RingSlot(slot) != Store().ArchiveDraw(drawIndex))
        text += " (ring slot differs)";
    return text;
}

// Counts of the recent draws from the window start of `selection` to the latest, of every number or, with
// a chosen number, of the numbers drawn together with it.
Counts WindowCounts(int selection, int chosen = 0) {
    Counts counts{};
    // Stops at RingSize, because the row after it is the next draw, still all zeros.
    for (int k = Store().WindowStartTable(selection); k <= RingSize; ++k) {
        const Draw& draw = Store().RecentDraw(k);
        if (chosen != 0 && !draw.contains(chosen))
            continue;
        for (auto n : draw.numbers)
            ++counts[n];
    }
    // The chosen number is in each draw counted for it and would otherwise top its own chart. With
    // no chosen number this clears entry 0, which stands for no number.
    counts[chosen] = 0;
    return counts;
}

std::string HoldersText(const Counts& counts, int value, int chosen) {
    std::vector<std::string> parts;
    // Leaves out the chosen number, whose count was set to 0. In the conjunction of number 1 the
    // fewest is 0, and without this test 1 would be listed beside 18.
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        if (n != chosen && counts[n] == value)
            parts.push_back(std::to_string(n));
    return Join(parts);
}

int DrawnIn(int selection, int number) {
    int drawn = 0;
    // Uses the same window limits as WindowCounts, so the total can be set beside those counts.
    for (int k = Store().WindowStartTable(selection); k <= RingSize; ++k)
        drawn += Store().RecentDraw(k).contains(number);
    return drawn;
}

// The count chart's extremes over the numbers taking part (all but the chosen one), and its scale.
struct CountChart {
    // Starting at 1 keeps the scale's divisor from being 0 when no number has a count: the fewest
    // drops to 0 and the difference is 1.
    int most = 1;
    // Higher than a count over these windows can get, so the first number taken replaces it.
    int fewest = 32000;
    int scale = 1;
};

CountChart CountChartOf(const Counts& counts, int chosen, int span) {
    CountChart chart;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        if (n == chosen)
            continue;
        chart.most = std::max(chart.most, counts[n]);
        chart.fewest = std::min(chart.fewest, counts[n]);
    }
    // Whole pixels for each count, and at least one. Over 208 draws the counts run from 19 to 42,
    // so 331 / 23 = 14.39 gives 14.
    chart.scale = std::max(1, static_cast<int>(std::trunc(double(span) / (chart.most - chart.fewest))));
    return chart;
}

std::string CountChartText(const Counts& counts, int chosen, int span) {
    const CountChart chart = CountChartOf(counts, chosen, span);
    // A smaller scale gives a larger step: 16 / 14 truncates to 1 and gives 2, while 16 / 19
    // truncates to 0 and gives 1.
    const int step = static_cast<int>(std::trunc(16.0 / chart.scale)) + 1;
    return "most " + std::to_string(chart.most) + ": " + HoldersText(counts, chart.most, chosen) +
           "; fewest " + std::to_string(chart.fewest) + ": " + HoldersText(counts, chart.fewest, chosen) +
           "; scale " + std::to_string(chart.scale) + ", step " + std::to_string(step);
}

struct RegressionRow {
    int drawings = 0;
    // False when the number was drawn in none or in all of the window's draws. The indicator then
    // has no spread, and r would be a division by zero.
    bool defined = false;
    double r = 0, intercept = 0, factor = 0, frequency = 0;
    // The intercept in pixels, 270 to the unit, truncated towards zero.
    int y0 = 0;
    int leftX = 0, leftY = 0, baseline = 0;
};

// The least-squares line of the drawn indicator of `number` against the position in window w.
RegressionRow Regression(int number, int w) {
    const int start = Store().WindowStartTable(w);
    const int length = Store().WindowLengthTable(w);
    std::vector<double> y;
    // y[j - 1] belongs to position j, so the length table has to agree with the start table:
    // window 4 starts at 183 and has 208 - 183 + 1 = 26 entries. A longer length would read past
    // the end of y.
    for (int k = start; k <= RingSize; ++k)
        y.push_back(Store().RecentDraw(k).contains(number) ? 1.0 : 0.0);
    double sumX = 0, sumY = 0;
    for (int j = 1; j <= length; ++j) {
        sumX += j;
        sumY += y[j - 1];
    }
    const double meanX = sumX / length, meanY = sumY / length;
    double sxx = 0, syy = 0, sxy = 0;
    for (int j = 1; j <= length; ++j) {
        sxx += (j - meanX) * (j - meanX);
        syy += (y[j - 1] - meanY) * (y[j - 1] - meanY);
        sxy += (j - meanX) * (y[j - 1] - meanY);
    }
    RegressionRow row;
    const double b = sxy / sxx;
    const double a = meanY - b * meanX;
    // The line's value at the last position, while `a` is its value at position 0, one step before
    // the first draw.
    const double e = length * b + a;
    const double sdY = std::sqrt(syy / length);
    row.drawings = static_cast<int>(sumY);
    // Comparing with exactly 0 works here, because a column of equal zeros or ones has an exact
    // mean and each deviation is exactly 0.
    row.defined = sdY != 0;
    if (row.defined)
        row.r = ((sxy / length) / std::sqrt(sxx / length)) / sdY;
    row.intercept = a;
    // (e - a) / length is the slope again, so the factor is the change for each draw, times 1000.
    row.factor = 1000 * ((e - a) / length);
    row.frequency = 100 * meanY;
    // The cast and trunc go towards zero: 270 * -0.0554 is about -14.96 and becomes -14, where
    // rounding down would give -15.
    row.y0 = static_cast<int>(std::trunc(270 * a));
    const int y1 = static_cast<int>(std::trunc(270 * e));
    // Each window has its own baseline, 34 pixels above the one before: 297 for window 1, 161 for
    // window 5.
    row.baseline = 365 - 34 * (w + 1);
    row.leftX = 3 * start + 6;
    // Both ends are truncated before they are subtracted, and the order matters. For number 1 over
    // 26 draws y1 is 133 and y0 is -14, so the left end lies 147 below the baseline at 195, at
    // 342. Truncating the difference itself would give 148.
    row.leftY = row.baseline + y1 - row.y0;
    return row;
}

std::string LineText(const RegressionRow& row) {
    // The right end is always on the baseline, so only the left end shows the slope: a y larger
    // than the baseline means a rising line.
    return "line " + PointText(row.leftX, row.leftY) + " to " + PointText(629, row.baseline);
}

std::string RegressionText(int number, int w) {
    RegressionRow row = Regression(number, w);
    // The square is taken from the unrounded r: 0.3773 squared would print 14.236, not the
    // expected 14.237. Without a defined r both fields show dashes, while factor, frequency and
    // line are still given.
    return "drawn " + std::to_string(row.drawings) + ", r " + (row.defined ? FixedText(row.r, 4) : "--.---") +
           ", 100r2 " + (row.defined ? FixedText(100 * (row.r * row.r), 3) : "--.---") + ", factor " +
           FixedText(row.factor, 2) + ", frequency " + FixedText(row.frequency, 2) + ", " + LineText(row);
}

// The overdue chart: ratings from the five blocks of the recent draws, weighted by block, with the hottest
// number at 0; its scale, hottest and coldest numbers, and the bar heights of `shown`.
std::string OverdueText(const std::vector<int>& shown) {
    std::array<double, 36> ratings{};
    for (int s = 1; s <= 5; ++s) {
        Counts counts{};
        // Block s ends just before the next window starts, so no draw is counted twice. For s = 5
        // this reads a sixth entry of the table, which has to mark the end of the last block.
        for (int k = Store().WindowStartTable(s); k < Store().WindowStartTable(s + 1); ++k)
            for (auto n : Store().RecentDraw(k).numbers)
                ++counts[n];
        // Being drawn lowers the rating, so the hottest number has the smallest one. The factor s
        // gives a block's share more weight the later the block is.
        for (int n = LowestNumber; n <= HighestNumber; ++n)
            ratings[n] = ratings[n] - s * (double(counts[n]) / Store().OverdueDivisors(s) - 1.0 / 195);
    }
    // `lo` can only go down from 0, so it stays 0 when no rating is negative and the shift below
    // is skipped. `hi` starts far below the ratings so that the first one replaces it.
    double lo = 0, hi = -200;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        if (ratings[n] < lo)
            lo = ratings[n];
        if (ratings[n] > hi)
            hi = ratings[n];
    }
    if (lo < 0) {
        // `hi` moves by the same amount as the ratings and must do so before `lo` is reset to 0.
        hi = hi - lo;
        for (int n = LowestNumber; n <= HighestNumber; ++n)
            ratings[n] = ratings[n] - lo;
        lo = 0;
    }
    const int scale = std::max(1, static_cast<int>(std::trunc(331 / (hi - lo))));
    // Heights are truncated in quarter units and multiplied back by 4, so they are multiples of 4:
    // number 25 reaches 81 * 4 = 324, within the 331 pixels that the scale is made for.
    const double f = scale * 0.25;
    std::vector<std::string> hottest, coldest, heights;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        // Exact comparison is sound: the lowest rating minus itself is 0, and `hi` went through
        // the same subtraction as the rating it came from.
        if (ratings[n] == 0)
            hottest.push_back(std::to_string(n));
        if (ratings[n] == hi)
            coldest.push_back(std::to_string(n));
    }
    for (int n : shown)
        heights.push_back(std::to_string(n) + ":" +
                          std::to_string(4 * static_cast<int>(std::trunc(ratings[n] * f))));
    return "scale " + std::to_string(scale) + "; hottest " + Join(hottest) + "; coldest " + Join(coldest) +
           "; heights " + Join(heights);
}

// The skips of `number` whose drawing falls in the latest `span` draws, and its open run.
std::array<int, 100> SkipCounts(int number, int span) {
    std::array<int, 100> counts{};
    // The index just after the latest drawing found so far; 0 makes the first skip count from the
    // first draw.
    int prev = 0;
    for (int k = 0; k <= LatestDrawIndex; ++k)
        for (auto n : Store().ArchiveDraw(k).numbers)
            if (n == number) {
                // The draws between two drawings: after one at 10, `prev` is 11, and one at 13
                // gives a skip of 2. `prev` moves on even outside the span, since a skip that ends
                // inside it may begin before it.
                const int gap = k - prev;
                prev = k + 1;
                // Skips of 99 draws or more share the last entry.
                if (k > LatestDrawIndex - span)
                    ++counts[std::min(gap, 99)];
            }
    // The open run counts whatever the span; a number in the latest draw has none. Number 25 was
    // last drawn in draw 602, so its run is 618 - 603 = 15. Number 1 has 25 drawings in the past
    // 208 draws and its open run, which makes the 26 entries of its tally.
    if (prev < LatestDrawIndex + 1)
        ++counts[std::min(LatestDrawIndex + 1 - prev, 99)];
    return counts;
}

// Counts from the first draw up to `selected`, as the frequency chart takes them.
Counts ArchiveCounts(int selected) {
    Counts counts{};
    // Includes the selected draw itself, so draw 0 already gives five counts of 1.
    for (int k = 0; k <= selected; ++k)
        for (auto n : Store().ArchiveDraw(k).numbers)
            ++counts[n];
    return counts;
}

// The frequency chart's extremes, its scale and label step; the numbers at the extremes when asked.
std::string FrequencyChartText(int selected, bool withNumbers) {
    const Counts counts = ArchiveCounts(selected);
    int most = 1, fewest = 32000;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        most = std::max(most, counts[n]);
        fewest = std::min(fewest, counts[n]);
    }
    // Here the scale keeps its fraction and may fall to 0.1, unlike the count chart's whole
    // pixels. For draw 617 it is 331 / (106 - 69) = 8.95, and 16 / 8.95 truncates to 1, so the
    // step is 2.
    const double scale = std::max(0.1, 331.0 / (most - fewest));
    std::string text = "most " + std::to_string(most);
    // Early charts have long ties: after draw 1 ten numbers stand at 1 and 25 at 0, so their facts
    // leave the numbers out.
    if (withNumbers)
        text += ": " + HoldersText(counts, most, 0);
    text += "; fewest " + std::to_string(fewest);
    if (withNumbers)
        text += ": " + HoldersText(counts, fewest, 0);
    return text + "; scale " + FixedText(scale, 2) + ", step " +
           std::to_string(static_cast<int>(std::trunc(16 / scale)) + 1);
}

// The first points the trend graph's pen visits from `selected`.
std::string TrendText(int number, int selected, int steps) {
    std::vector<std::string> points;
    int x = 7;
    double y = 220.0;
    // Ends with the last draw however many steps are asked for: 600 steps from draw 617 give a
    // single point.
    for (int d = selected; d < std::min(selected + steps, int(Store().DrawCount())); ++d) {
        x += 1;
        // A drawing moves the pen up 6.6 and a miss moves it down 1.1. With a chance of 1 in 7,
        // six misses balance one drawing. `y` keeps its fractions and only the printed point is
        // truncated, so five misses reach 225.5 and show as 225.
        y += Store().ArchiveDraw(d).contains(number) ? -6.6 : 1.1;
        points.push_back(PointText(x, static_cast<int>(std::trunc(y))));
    }
    return Join(points);
}

struct Fact {
    const char* description;
    std::string expected;
    // Called only when the fact is compared, in the loop at the end of the test.
    std::function<std::string()> actual;
};

TEST(BuiltinHistory, ShowsEveryFigureOfTheAnalyses) {
    const DrawHistory& store = Store();

    const std::vector<Fact> facts = {
        {"draw count, ring latest, ring cycles", "618 202 2",
         [&] {
             // The three agree with each other: 618 draws are 2 full rounds of 208 and 202 more.
             return std::to_string(store.DrawCount()) + " " + std::to_string(store.RingLatest()) + " " +
                    std::to_string(store.RingCycles());
         }},
        {"recent 1 = slot 203 = draw 410 (Thursday 2 March 1995)", "9 19 22 27 32",
         [] { return DrawSeenThreeWays(410, 1, 203); }},
        {"recent 2 = slot 204 = draw 411", "4 12 19 30 31", [] { return DrawSeenThreeWays(411, 2, 204); }},
        {"recent 6 = slot 208 = draw 415", "7 12 16 22 33", [] { return DrawSeenThreeWays(415, 6, 208); }},
        {"recent 7 = slot 1 = draw 416", "11 18 22 24 34", [] { return DrawSeenThreeWays(416, 7, 1); }},
        {"recent 207 = slot 201 = draw 616", "1 2 12 21 35", [] { return DrawSeenThreeWays(616, 207, 201); }},
        {"recent 208 = slot 202 = draw 617 (Monday 24 February 1997)", "7 11 12 21 31",
         [] { return DrawSeenThreeWays(617, 208, 202); }},
        {"recent 209, the next draw", "0 0 0 0 0", [&] { return NumbersText(store.RecentDraw(209)); }},
        {"draw 0 (Thursday 28 March 1991)", "2 3 8 10 27", [&] { return NumbersText(store.ArchiveDraw(0)); }},
        {"draw 1 (Monday 1 April 1991)", "13 18 26 28 33", [&] { return NumbersText(store.ArchiveDraw(1)); }},
        {"draw 2", "14 15 19 34 35", [&] { return NumbersText(store.ArchiveDraw(2)); }},
        {"draw 3", "17 23 24 26 33", [&] { return NumbersText(store.ArchiveDraw(3)); }},
        {"draw 275 (Monday 15 November 1993), in stored order", "21 24 27 26 31",
         [&] { return NumbersText(store.ArchiveDraw(275)); }},
        {"draws not in ascending order", "275",
         [&] {
             std::vector<std::string> unsorted;
             for (int k = 0; k < store.DrawCount(); ++k)
                 if (!std::is_sorted(store.ArchiveDraw(k).numbers.begin(),
                                     store.ArchiveDraw(k).numbers.end()))
                     unsorted.push_back(std::to_string(k));
             return Join(unsorted);
         }},
        {"draws of five distinct numbers 1..35", "618",
         [&] {
             int valid = 0;
             for (int k = 0; k < store.DrawCount(); ++k)
                 valid += IsValidDraw(store.ArchiveDraw(k));
             return std::to_string(valid);
         }},
        {"draws that repeat an earlier draw", "0",
         [&] {
             std::set<std::array<std::uint8_t, 5>> seen;
             for (int k = 0; k < store.DrawCount(); ++k) {
                 // Works on a copy, sorted so that the same five numbers in another order count as
                 // a repeat; the set then holds one entry for each distinct draw.
                 auto numbers = store.ArchiveDraw(k).numbers;
                 std::sort(numbers.begin(), numbers.end());
                 seen.insert(numbers);
             }
             return std::to_string(store.DrawCount() - int(seen.size()));
         }},

        {"frequency, 208 draws", "most 42: 6; fewest 19: 25; scale 14, step 2",
         [] { return CountChartText(WindowCounts(1), 0, 331); }},
        {"frequency, 104 draws", "most 26: 6; fewest 9: 9 10; scale 19, step 1",
         [] { return CountChartText(WindowCounts(2), 0, 331); }},
        {"frequency, 13 draws", "most 5: 1 31; fewest 0: 3 18 25; scale 66, step 1",
         [] { return CountChartText(WindowCounts(5), 0, 331); }},

        {"regression of number 1, 208 draws",
         "drawn 25, r 0.0720, 100r2 0.519, factor 0.39, frequency 12.02, line (9,319) to (629,297)",
         [] { return RegressionText(1, 1); }},
        {"regression of number 1, 104 draws",
         "drawn 15, r 0.0971, 100r2 0.943, factor 1.14, frequency 14.42, line (321,295) to (629,263)",
         [] { return RegressionText(1, 2); }},
        {"regression of number 1, 52 draws",
         "drawn 9, r 0.1710, 100r2 2.926, factor 4.31, frequency 17.31, line (477,290) to (629,229)",
         [] { return RegressionText(1, 3); }},
        {"regression of number 1, 26 draws",
         "drawn 6, r 0.3773, 100r2 14.237, factor 21.20, frequency 23.08, line (555,342) to (629,195)",
         [] { return RegressionText(1, 4); }},
        {"regression of number 1, 13 draws",
         "drawn 5, r 0.3381, 100r2 11.429, factor 43.96, frequency 38.46, line (594,316) to (629,161)",
         [] { return RegressionText(1, 5); }},
        {"regression of number 1, 26 draws: the negative intercept truncates towards zero",
         "intercept -0.0554, y0 -14",
         [] {
             RegressionRow row = Regression(1, 4);
             return "intercept " + FixedText(row.intercept, 4) + ", y0 " + std::to_string(row.y0);
         }},
        {"regression of number 3, 26 draws",
         "drawn 2, r -0.3464, 100r2 12.000, factor -12.31, frequency 7.69, line (555,110) to (629,195)",
         [] { return RegressionText(3, 4); }},
        {"regression of number 3, 13 draws",
         "drawn 0, r --.---, 100r2 --.---, factor 0.00, frequency 0.00, line (594,161) to (629,161)",
         [] { return RegressionText(3, 5); }},
        {"regression of number 6, 13 draws: drawn, yet its sums cancel to a flat line",
         "line (594,161) to (629,161), drawn",
         [] {
             // The line is the same as for a number that was not drawn at all, so only the count
             // of drawings tells the two apart.
             RegressionRow row = Regression(6, 5);
             return LineText(row) + (row.drawings > 0 ? ", drawn" : ", not drawn");
         }},

        {"conjunction of number 1, 208 draws", "drawn 25; most 6: 12; fewest 0: 18; scale 52, step 1",
         [] {
             return "drawn " + std::to_string(DrawnIn(1, 1)) + "; " +
                    CountChartText(WindowCounts(1, 1), 1, 317);
         }},
        {"conjunction of number 7, 13 draws: only the latest draw", "drawn 1; 11:1 12:1 21:1 31:1; scale 317",
         [] {
             // The tally leaves out 7 itself, whose count is cleared, and shows its four
             // companions. One draw gives a range of 0 to 1, hence the full 317 as scale.
             const Counts counts = WindowCounts(5, 7);
             return "drawn " + std::to_string(DrawnIn(5, 7)) + "; " + TallyText(counts) + "; scale " +
                    std::to_string(CountChartOf(counts, 7, 317).scale);
         }},

        {"overdue chart", "scale 77; hottest 6; coldest 25; heights 6:0 9:288 25:324 31:48",
         [] {
             return OverdueText({6, 9, 25, 31});
         }},

        {"skips of number 1, past 208 draws",
         "0:4 1:5 2:2 3:2 4:1 6:3 7:2 12:1 14:1 19:1 20:1 21:1 24:1 27:1",
         [] { return TallyText(SkipCounts(1, 208)); }},
        {"skips of number 25, past 13 draws: only its open run", "15:1",
         [] { return TallyText(SkipCounts(25, 13)); }},

        {"frequency chart up to draw 0", "2:1 3:1 8:1 10:1 27:1", [] { return TallyText(ArchiveCounts(0)); }},
        {"frequency chart up to draw 1", "most 1; fewest 0; scale 331.00, step 1",
         [] { return FrequencyChartText(1, false); }},
        {"frequency chart up to draw 6", "most 3; fewest 0; scale 110.33, step 1",
         [] { return FrequencyChartText(6, false); }},
        {"frequency chart up to draw 617", "most 106: 15; fewest 69: 34; scale 8.95, step 2",
         [] { return FrequencyChartText(617, true); }},
        {"frequency charts with all 35 counts equal", "",
         [&] {
             // Equal counts would leave no difference between most and fewest for the frequency
             // chart to divide by. The empty expected text says that no selected draw leads to
             // this.
             std::vector<std::string> equal;
             for (int selected = 0; selected < store.DrawCount(); ++selected) {
                 Counts counts = ArchiveCounts(selected);
                 // Entry 0 is no number and entry 1 is the one compared with, so the check starts
                 // at 2.
                 if (std::all_of(counts.begin() + 2, counts.end(), [&](int c) { return c == counts[1]; }))
                     equal.push_back(std::to_string(selected));
             }
             return Join(equal);
         }},

        {"trend of number 1 from draw 0: none of the first five draws holds it",
         "(8,221) (9,222) (10,223) (11,224) (12,225)", [] { return TrendText(1, 0, 5); }},
        {"trend of number 1 from draw 617", "(8,221)", [] { return TrendText(1, 617, 600); }},
        {"trend of number 7 from draw 617", "(8,213)", [] { return TrendText(7, 617, 600); }},
    };

    // EXPECT_EQ carries on after a failure, so one run lists all the figures that a change of the
    // data has moved.
    for (const Fact& fact : facts)
        EXPECT_EQ(fact.actual(), fact.expected) << fact.description;
}

} // namespace
