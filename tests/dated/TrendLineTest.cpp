/*
 * Checks the trend graph's span, its text and its pen points against figures of the built-in
 * history. Both tests load a history and walk a case table, handing the selected draw and the draw
 * count to the computations. The span test always takes number 1, as it looks only at the line's
 * length and x values.
 */
#include "TrendLine.h"

#include <gtest/gtest.h>

namespace {

// From draw 0 the line stops at draw 599, after 600 segments, though 618 draws remain.
struct SpanCase {
    int selectedDraw;
    int draws, lastShown;
    const char* text;
    int segments;
};

TEST(TrendLine, SpansOfTheBuiltInHistory) {
    DrawHistory history;
    history.LoadHistory();
    const SpanCase cases[] = {
        {0, 618, 599, "600  Draws", 600},
        {18, 600, 617, "600  Draws", 600},
        {616, 2, 617, "2  Draws", 2},
        {617, 1, 617, "1 Draw", 1},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.selectedDraw);
        TrendSpan span = ComputeTrendSpan(c.selectedDraw, history.DrawCount());
        EXPECT_EQ(span.draws, c.draws);
        EXPECT_EQ(span.lastShown, c.lastShown);
        EXPECT_EQ(TrendSpanText(span.draws), c.text);
        std::vector<PenPoint> line = ComputeTrendLine(history, c.selectedDraw, history.DrawCount(), 1);
        ASSERT_EQ(static_cast<int>(line.size()), c.segments);
        EXPECT_EQ(line.front().x, 8);
        EXPECT_EQ(line.back().x, 7 + c.segments);
    }
}

struct PointsCase {
    int selectedDraw;
    int number;
    std::vector<PenPoint> first;
};

TEST(TrendLine, PenPointsOfTheBuiltInHistory) {
    DrawHistory history;
    history.LoadHistory();
    const PointsCase cases[] = {
        {0, 1, {{8, 221}, {9, 222}, {10, 223}, {11, 224}, {12, 225}}},
        {617, 1, {{8, 221}}},
        {617, 7, {{8, 213}}},
    };
    for (const PointsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.selectedDraw << ", number " << c.number);
        std::vector<PenPoint> line = ComputeTrendLine(history, c.selectedDraw, history.DrawCount(), c.number);
        // Has to hold before the next line, which steps first.size() points on from begin().
        ASSERT_GE(line.size(), c.first.size());
        EXPECT_EQ(std::vector<PenPoint>(line.begin(), line.begin() + c.first.size()), c.first);
    }
}

} // namespace
