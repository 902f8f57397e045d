// The figures that the store and the analyses give for the built-in history, in one table, each computed by
// the program's own store and computations and written as text, so that a failure shows the whole figure. A
// change of the built-in data, or of a computation, that would change a picture fails here first.

#include "analyses/ConjunctionCounts.h"
#include "analyses/CountChart.h"
#include "analyses/FixedPointText.h"
#include "analyses/FrequencyCounts.h"
#include "analyses/OverdueRatings.h"
#include "analyses/Regression.h"
#include "analyses/SkipCounts.h"
#include "data/DrawHistory.h"
#include "dated/ArchiveCounts.h"
#include "dated/FrequencyChartScale.h"
#include "dated/TrendLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// The first call loads the history into a function-local static, and later calls return the same
// object. It is const, so no figure can disturb another; the lambda is there because LoadHistory
// has to run on a history that can still be changed.
const DrawHistory& Store() {
    static const DrawHistory builtIn = [] {
        DrawHistory history;
        history.LoadHistory();
        return history;
    }();
    return builtIn;
}

// Puts one blank between parts and none before the first, which it knows by the text still being
// empty. No parts give an empty text, the value expected when no frequency chart has 35 equal
// counts.
std::string Join(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// Keeps the stored order, so draw 275 reads 21 24 27 26 31. std::to_string takes the std::uint8_t
// as an int, so the number is written and not a character.
std::string NumbersText(const Draw& draw) {
    std::vector<std::string> parts;
    for (auto n : draw.numbers)
        parts.push_back(std::to_string(n));
    return Join(parts);
}

// "index:count" for every count that is not 0.
template <class Table> std::string TallyText(const Table& counts) {
    // Index 0 is looked at too: in a skip table it is the skip of no draws, as in 0:4 for number
    // 1.
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < counts.size(); ++i)
        if (counts[i] != 0)
            parts.push_back(std::to_string(i) + ":" + std::to_string(counts[i]));
    return Join(parts);
}

// The numbers 1..35 but `left out` whose count is `value`.
template <class Table> std::string HoldersText(const Table& counts, int value, int leftOut = 0) {
    // The default 0 for `leftOut` lies below LowestNumber, so nothing is left out unless a caller
    // names a number. Several holders come in ascending order, as in 9 10 for the fewest in 104
    // draws.
    std::vector<std::string> parts;
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        if (n != leftOut && counts[n] == value)
            parts.push_back(std::to_string(n));
    return Join(parts);
}

std::string PointText(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// The draw of a DrawIndex, when the recent row and the ring slot that the store derives from it hold the
// same numbers.
std::string DrawSeenThreeWays(int drawIndex, int recentIndex, int slot) {
    // The archive's numbers are the text, and a differing row or slot adds a remark, so one
    // comparison covers all three. The recent row is the draw less 409, and slots wrap after 208:
    // draw 415 is recent 6 in slot 208, draw 416 is recent 7 in slot 1.
    std::string text = NumbersText(Store().ArchiveDraw(drawIndex));
    if (Store().RecentDraw(recentIndex) != Store().ArchiveDraw(drawIndex))
        text += " (recent row differs)";
    if (Store().RingSlot(slot) != Store().ArchiveDraw(drawIndex))
        text += " (ring slot differs)";
    return text;
}

std::string ScaleText(const CountChartScale& chart) {
    return "scale " + std::to_string(chart.scale) + ", step " + std::to_string(chart.step);
}

// The frequency analyzer's chart of a window of recent draws: its extremes, who holds them, and its scale.
std::string FrequencyText(int selection) {
    // The 0 excludes no number from the extremes, and 331 is the height that the span from fewest
    // to most is fitted to. The scale is a whole number: 42 - 19 is 23, 331 / 23 is 14.39, and 14
    // is expected.
    const NumberCountTable counts = ComputeFrequencyCounts(Store(), selection);
    const CountChartScale chart = ComputeCountChartScale(counts, 0, 331);
    return "most " + std::to_string(chart.max) + ": " + HoldersText(counts, chart.max) + "; fewest " +
           std::to_string(chart.min) + ": " + HoldersText(counts, chart.min) + "; " + ScaleText(chart);
}

// The conjunction analyzer's chart of a chosen number, its extremes over the other numbers included.
std::string ConjunctionText(int chosen, int selection) {
    // `chosen` goes to the scale and to both lists of holders, or the chosen number's own entry
    // could pass for the fewest. For number 1 the counts run from 0 to 6, and 317 / 6, cut to a
    // whole number, gives scale 52.
    const ConjunctionCounts result = ComputeConjunctionCounts(Store(), chosen, selection);
    const CountChartScale chart = ComputeCountChartScale(result.counts, chosen, 317);
    return "drawn " + std::to_string(result.drawn) + "; most " + std::to_string(chart.max) + ": " +
           HoldersText(result.counts, chart.max, chosen) + "; fewest " + std::to_string(chart.min) + ": " +
           HoldersText(result.counts, chart.min, chosen) + "; " + ScaleText(chart);
}

// The same for a chosen number drawn seldom in the window: every count that is not 0.
std::string SparseConjunctionText(int chosen, int selection) {
    // The tally leaves no number out, so a chosen number counted with itself would show. Number 7
    // comes only in the draw 7 11 12 21 31, which gives 11:1 12:1 21:1 31:1. With no counts at
    // all, max 1 is still expected, so that 317 is divided by 1 and not by 0.
    const ConjunctionCounts result = ComputeConjunctionCounts(Store(), chosen, selection);
    const CountChartScale chart = ComputeCountChartScale(result.counts, chosen, 317);
    const std::string tally = TallyText(result.counts);
    return "drawn " + std::to_string(result.drawn) + "; counts " + (tally.empty() ? "none" : tally) +
           "; max " + std::to_string(chart.max) + ", min " + std::to_string(chart.min) + ", " +
           ScaleText(chart);
}

// A row of the regression chart: its texts as the chart writes them, quoted to show their blanks, and its
// line.
std::string RegressionText(int number, int window) {
    // The blanks are part of the figure, since each text keeps its width: "0.0720  " and "-0.3464
    // " both take eight characters. The frequency is drawings by draws, 25 / 208 = 12.02%. In the
    // expected lines the right end stays at x 629 while the left moves 3 pixels for each draw
    // fewer, from 9 for 208 draws to 594 for 13.
    const RegressionRow row = ComputeRegression(Store(), number, window);
    return "drawn " + std::to_string(row.drawings) + "; \"" + row.correlationText + "\" \"" +
           row.determinationText + "\" \"" + row.factorText + "\" \"" + row.frequencyText + "\"; line " +
           PointText(row.lineLeft.x, row.lineLeft.y) + " to " + PointText(row.lineRight.x, row.lineRight.y);
}

std::string OverdueText(const std::vector<int>& shown) {
    const OverdueChart chart = ComputeOverdueRatings(Store());
    // Entry 0 belongs to no number and is skipped. Comparing doubles with == is exact below,
    // because `coldest` is a copy of one of the ratings.
    const double coldest = *std::max_element(chart.ratings.begin() + 1, chart.ratings.end());
    std::vector<std::string> hottest, coldestNumbers, heights;
    for (int n = LowestNumber; n <= HighestNumber; ++n) {
        if (chart.ratings[n] == 0)
            hottest.push_back(std::to_string(n));
        if (chart.ratings[n] == coldest)
            coldestNumbers.push_back(std::to_string(n));
    }
    for (int n : shown)
        heights.push_back(std::to_string(n) + ":" + std::to_string(chart.heights[n]));
    return "scale " + std::to_string(chart.scale) + "; rated 0: " + Join(hottest) + "; coldest " +
           Join(coldestNumbers) + "; heights " + Join(heights);
}

// `drawsToTest` is a selection from 1 to SinceFirstDraw, which SkipSpan turns into a number of
// draws. The span does not cut a run short: number 25 has a skip of 15 in a span of 13. Number 1
// has 26 skips past 208 draws, one more than its 25 drawings, because the run still open counts
// too.
std::string SkipText(int number, int drawsToTest) {
    return TallyText(ComputeSkipCounts(Store(), number, SkipSpan(Store(), drawsToTest)));
}

// The frequency chart up to a selected draw: its extremes, its scale to two decimals, and its ticks, the
// labelled ones in brackets.
std::string FrequencyChartText(int selected, bool withHolders) {
    // Names the holders only on request, as early draws leave many numbers sharing the fewest
    // count. This scale keeps its fraction, unlike the whole one of the count charts: up to draw
    // 617 it is 331 / (106 - 69) = 8.95, and up to draw 6 it is 331 / 3 = 110.33.
    const ArchiveCountTable counts = ComputeArchiveCounts(Store(), selected);
    const FrequencyChartScale chart = ComputeFrequencyChartScale(counts);
    std::vector<std::string> ticks;
    // Ticks begin one above the fewest, so up to draw 617 they run from 70 to 106, and with step 2
    // the even ones are labelled.
    for (const ScaleTick& tick : ComputeScaleTicks(chart))
        ticks.push_back(tick.labelled ? "[" + std::to_string(tick.value) + "]" : std::to_string(tick.value));
    std::string text = "most " + std::to_string(chart.max);
    if (withHolders)
        text += ": " + HoldersText(counts, chart.max);
    text += "; fewest " + std::to_string(chart.min);
    if (withHolders)
        text += ": " + HoldersText(counts, chart.min);
    return text + "; scale " + FixedPointText(chart.scale, 2) + ", step " + std::to_string(chart.step) +
           "; ticks " + Join(ticks);
}

// The trend graph from a selected draw: its span, the last draw shown, the span text and the x of its
// first and last points.
std::string TrendSpanFigures(int selected) {
    // Only the line's length and x values are used, so the number drawn, here 1, makes no
    // difference. front() and back() need at least one point, which even the last draw, 617,
    // gives. The word draws is fixed text here, while the quoted span text changes to 1 Draw.
    const TrendSpan span = ComputeTrendSpan(selected, Store().DrawCount());
    const std::vector<PenPoint> line = ComputeTrendLine(Store(), selected, Store().DrawCount(), 1);
    return std::to_string(span.draws) + " draws, to draw " + std::to_string(span.lastShown) + ", \"" +
           TrendSpanText(span.draws) + "\", " + std::to_string(line.size()) + " segments from x " +
           std::to_string(line.front().x) + " to " + std::to_string(line.back().x);
}

// The first points the trend graph's pen visits.
std::string TrendPoints(int number, int selected, std::size_t count) {
    const std::vector<PenPoint> line = ComputeTrendLine(Store(), selected, Store().DrawCount(), number);
    std::vector<std::string> points;
    // `count` may exceed the line: 600 asked from draw 617 gives its single point. A draw without
    // the number puts that point at y 221, and one that holds it at y 213.
    for (std::size_t i = 0; i < std::min(count, line.size()); ++i)
        points.push_back(PointText(line[i].x, line[i].y));
    return Join(points);
}

// `actual` is a function, so filling the table computes no figure; each is worked out when the
// loop at the end of the test calls it.
struct Fact {
    const char* description;
    std::string expected;
    std::function<std::string()> actual;
};

TEST(BuiltinHistory, ShowsEveryFigureOfTheStoreAndTheAnalyses) {
    const DrawHistory& store = Store();

    const std::vector<Fact> facts = {
        {"draw count, ring latest, ring cycles", "618 202 2",
         [&] {
             // The three agree with each other: 618 draws are 2 full cycles of the 208 slots, 416
             // draws, and 202 more, which leaves the latest in slot 202.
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
                 // A sorted copy, so that the same numbers in another order count as a repeat. The
                 // set keeps one of each, so 618 less its size is the number of repeats.
                 auto numbers = store.ArchiveDraw(k).numbers;
                 std::sort(numbers.begin(), numbers.end());
                 seen.insert(numbers);
             }
             return std::to_string(store.DrawCount() - int(seen.size()));
         }},

        {"frequency, 208 draws", "most 42: 6; fewest 19: 25; scale 14, step 2",
         [] { return FrequencyText(1); }},
        {"frequency, 104 draws", "most 26: 6; fewest 9: 9 10; scale 19, step 1",
         [] { return FrequencyText(2); }},
        {"frequency, 13 draws", "most 5: 1 31; fewest 0: 3 18 25; scale 66, step 1",
         [] { return FrequencyText(5); }},

        {"regression of number 1, 208 draws",
         "drawn 25; \"0.0720  \" \"{0.519 %}\" \"0.39   \" \"12.02%\"; line (9,319) to (629,297)",
         [] { return RegressionText(1, 1); }},
        {"regression of number 1, 104 draws",
         "drawn 15; \"0.0971  \" \"{0.943 %}\" \"1.14   \" \"14.42%\"; line (321,295) to (629,263)",
         [] { return RegressionText(1, 2); }},
        {"regression of number 1, 52 draws",
         "drawn 9; \"0.1710  \" \"{2.926 %}\" \"4.31   \" \"17.31%\"; line (477,290) to (629,229)",
         [] { return RegressionText(1, 3); }},
        {"regression of number 1, 26 draws",
         "drawn 6; \"0.3773  \" \"{14.237%}\" \"21.20  \" \"23.08%\"; line (555,342) to (629,195)",
         [] { return RegressionText(1, 4); }},
        {"regression of number 1, 13 draws",
         "drawn 5; \"0.3381  \" \"{11.429%}\" \"43.96  \" \"38.46%\"; line (594,316) to (629,161)",
         [] { return RegressionText(1, 5); }},
        // Truncated towards zero, 270 times the intercept gives -14, which puts the left end at y 342.
        {"regression of number 1, 26 draws: the intercept is negative", "-0.0554",
         [] { return FixedPointText(ComputeRegression(Store(), 1, 4).intercept, 4); }},
        {"regression of number 3, 26 draws",
         "drawn 2; \"-0.3464 \" \"{12.000%}\" \"-12.31 \" \"7.69 %\"; line (555,110) to (629,195)",
         [] { return RegressionText(3, 4); }},
        {"regression of number 3, 13 draws: not drawn",
         "drawn 0; \"--.---  \" \"{--.---%}\" \"0.00   \" \"0.00 %\"; line (594,161) to (629,161)",
         [] { return RegressionText(3, 5); }},
        {"regression of number 6, 13 draws: drawn, yet its sums cancel to a flat line",
         "drawn 4; line (594,161) to (629,161)",
         [] {
             // The texts are left out here. The line is the same as for number 3, which is not
             // drawn at all, so the 4 drawings are what tells the two apart.
             const RegressionRow row = ComputeRegression(Store(), 6, 5);
             return "drawn " + std::to_string(row.drawings) + "; line " +
                    PointText(row.lineLeft.x, row.lineLeft.y) + " to " +
                    PointText(row.lineRight.x, row.lineRight.y);
         }},

        {"conjunction of number 1, 208 draws", "drawn 25; most 6: 12; fewest 0: 18; scale 52, step 1",
         [] { return ConjunctionText(1, 1); }},
        {"conjunction of number 7, 13 draws: only the latest draw",
         "drawn 1; counts 11:1 12:1 21:1 31:1; max 1, min 0, scale 317, step 1",
         [] { return SparseConjunctionText(7, 5); }},
        {"conjunction of number 3, 13 draws: not drawn",
         "drawn 0; counts none; max 1, min 0, scale 317, step 1", [] { return SparseConjunctionText(3, 5); }},

        {"overdue chart", "scale 77; rated 0: 6; coldest 25; heights 6:0 9:288 25:324 31:48",
         [] {
             return OverdueText({6, 9, 25, 31});
         }},

        {"skip spans of the draws-to-test selections", "208 104 52 26 13 617",
         [&] {
             std::vector<std::string> spans;
             for (int s = 1; s <= SinceFirstDraw; ++s)
                 spans.push_back(std::to_string(SkipSpan(store, s)));
             return Join(spans);
         }},
        {"skips of number 1, past 208 draws",
         "0:4 1:5 2:2 3:2 4:1 6:3 7:2 12:1 14:1 19:1 20:1 21:1 24:1 27:1", [] { return SkipText(1, 1); }},
        {"skips of number 25, past 13 draws: only its open run", "15:1", [] { return SkipText(25, 5); }},

        {"frequency chart counts up to draw 0", "2:1 3:1 8:1 10:1 27:1",
         [] { return TallyText(ComputeArchiveCounts(Store(), 0)); }},
        {"frequency chart up to draw 0", "most 1; fewest 0; scale 331.00, step 1; ticks [1]",
         [] { return FrequencyChartText(0, false); }},
        {"frequency chart up to draw 0: its one tick at the top", "331",
         [] {
             // at() throws when there are no ticks, which fails the test where [0] would read past
             // the end. The counts span 1 - 0 = 1, so the tick stands at 331 / 1 = 331.
             return std::to_string(
                 ComputeScaleTicks(ComputeFrequencyChartScale(ComputeArchiveCounts(Store(), 0)))
                     .at(0)
                     .height);
         }},
        {"frequency chart up to draw 1", "most 1; fewest 0; scale 331.00, step 1; ticks [1]",
         [] { return FrequencyChartText(1, false); }},
        {"frequency chart up to draw 6", "most 3; fewest 0; scale 110.33, step 1; ticks [1] [2] [3]",
         [] { return FrequencyChartText(6, false); }},
        {"frequency chart up to draw 617",
         "most 106: 15; fewest 69: 34; scale 8.95, step 2; ticks [70] 71 [72] 73 [74] 75 [76] 77 [78] 79 "
         "[80] 81 "
         "[82] 83 [84] 85 [86] 87 [88] 89 [90] 91 [92] 93 [94] 95 [96] 97 [98] 99 [100] 101 [102] 103 [104] "
         "105 [106]",
         [] { return FrequencyChartText(617, true); }},
        {"frequency charts with all 35 counts equal", "",
         [&] {
             std::vector<std::string> equal;
             for (int selected = 0; selected < store.DrawCount(); ++selected) {
                 const ArchiveCountTable counts = ComputeArchiveCounts(store, selected);
                 // Compares numbers 2 to 35 with number 1 and passes over entry 0, which is no
                 // number. Equal counts need five numbers a draw to add up to a multiple of 35, so
                 // only every seventh draw could have them; draw 6 is the first, and its counts
                 // run from 0 to 3.
                 if (std::all_of(counts.begin() + 2, counts.end(), [&](int c) { return c == counts[1]; }))
                     equal.push_back(std::to_string(selected));
             }
             return Join(equal);
         }},

        {"trend from draw 0", "618 draws, to draw 599, \"600  Draws\", 600 segments from x 8 to 607",
         [] { return TrendSpanFigures(0); }},
        {"trend from draw 18", "600 draws, to draw 617, \"600  Draws\", 600 segments from x 8 to 607",
         [] { return TrendSpanFigures(18); }},
        {"trend from draw 616", "2 draws, to draw 617, \"2  Draws\", 2 segments from x 8 to 9",
         [] { return TrendSpanFigures(616); }},
        {"trend from draw 617", "1 draws, to draw 617, \"1 Draw\", 1 segments from x 8 to 8",
         [] { return TrendSpanFigures(617); }},
        {"trend of number 1 from draw 0: none of the first five draws holds it",
         "(8,221) (9,222) (10,223) (11,224) (12,225)", [] { return TrendPoints(1, 0, 5); }},
        {"trend of number 1 from draw 617", "(8,221)", [] { return TrendPoints(1, 617, 600); }},
        {"trend of number 7 from draw 617", "(8,213)", [] { return TrendPoints(7, 617, 600); }},
    };

    // EXPECT_EQ does not stop the loop, so one run reports each figure that has changed, named by
    // its description.
    for (const Fact& fact : facts)
        EXPECT_EQ(fact.actual(), fact.expected) << fact.description;
}

} // namespace
