#include "analyses/SkipCounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "skip:count" for every skip length counted.
std::string TallyText(const SkipCounts& counts) {
    std::string text;
    for (int g = 0; g <= LongestSkip; ++g)
        if (counts[g] != 0)
            text += (text.empty() ? "" : " ") + std::to_string(g) + ":" + std::to_string(counts[g]);
    return text;
}

class SkipCountsOfBuiltInHistory : public ::testing::Test {
  protected:
    void SetUp() override { m_history.LoadHistory(); }
    DrawHistory m_history;
};

struct SkipCase {
    int number;
    int drawsToTest;
    const char* tally;
};

// Drawn in draws 601, 616 and 617, the latest: skips of 14 and 0, and no open run. The tallies of numbers 1
// and 25 stand in the table of the built-in history's figures.
TEST_F(SkipCountsOfBuiltInHistory, ANumberInTheLatestDrawHasNoOpenRun) {
    EXPECT_EQ(TallyText(ComputeSkipCounts(m_history, 21, SkipSpan(m_history, 5))), "0:1 14:1");
}

// The counts add up to the drawings in the span, plus the open run once when the latest draw lacks the
// number; with selection 6 the drawing of the first draw (2 3 8 10 27) is not among them.
TEST_F(SkipCountsOfBuiltInHistory, CountsAddUpToTheDrawingsInTheSpanAndTheOpenRun) {
    const int latest = m_history.DrawCount() - 1;
    for (int s = 1; s <= 6; ++s) {
        const int span = SkipSpan(m_history, s);
        for (int n = 1; n <= 35; ++n) {
            int expected = m_history.ArchiveDraw(latest).contains(n) ? 0 : 1;
            for (int k = latest - span + 1; k <= latest; ++k)
                expected += m_history.ArchiveDraw(k).contains(n);
            int total = 0;
            for (auto count : ComputeSkipCounts(m_history, n, span))
                total += count;
            EXPECT_EQ(total, expected) << "selection " << s << ", number " << n;
        }
    }
}

// A history of 300 draws of 1 2 3 4 5 in which three numbers take the place of 5 now and then, for skips
// that the built-in history has none of.
class SkipCountsOfLongGaps : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Draw> archive(300, Draw{{1, 2, 3, 4, 5}});
        for (int k : {0, 150, 250})
            archive[k].numbers[4] = 35;
        for (int k : {98, 197})
            archive[k].numbers[4] = 33;
        m_history.RebuildFromArchive(archive);
    }
    DrawHistory m_history;
};

TEST_F(SkipCountsOfLongGaps, LongSkipsShareTheLastCell) {
    EXPECT_EQ(SkipSpan(m_history, 6), 299); // the span follows the length of the history
    const SkipCase cases[] = {
        // Skips of 150 and 99 draws, the open run of 49; the drawing of draw 0 only starts the first skip.
        {35, 6, "49:1 99:2"},
        {35, 1, "49:1 99:2"},
        // The first drawing ever skips every draw before it: 98, and again 98 draws to the next.
        {33, 6, "98:2 99:1"},
        // Never drawn: the whole history is its open run.
        {34, 5, "99:1"},
        {1, 6, "0:299"},
    };
    for (const SkipCase& c : cases)
        EXPECT_EQ(TallyText(ComputeSkipCounts(m_history, c.number, SkipSpan(m_history, c.drawsToTest))),
                  c.tally)
            << "number " << c.number << ", selection " << c.drawsToTest;
}

// In a long history a span of 208 draws ends far from the first draw: the skip into the span's first
// drawing still counts from the drawing before it, however far back, and is cut at the longest skip.
class SkipCountsOfALongHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Draw> archive(600, Draw{{1, 2, 3, 4, 5}});
        const auto put = [&](int number, int position, std::initializer_list<int> draws) {
            for (int k : draws)
                archive[k].numbers[position] = static_cast<std::uint8_t>(number);
        };
        put(29, 4, {0});
        put(30, 4, {291, 392});
        put(31, 3, {293, 392});
        put(32, 4, {292, 391, 400});
        m_history.RebuildFromArchive(archive);
    }
    DrawHistory m_history;
};

TEST_F(SkipCountsOfALongHistory, TheSkipIntoTheSpanCountsFromTheDrawingBeforeIt) {
    ASSERT_EQ(SkipSpan(m_history, 1), 208); // draws 392..599
    const SkipCase cases[] = {
        {30, 1, "99:2"},      // 100 draws skipped into draw 392, and the open run of 207
        {31, 1, "98:1 99:1"}, // 98 draws skipped into draw 392
        {32, 1, "8:1 99:1"},  // the drawing just before the span starts the skip to draw 400
        {29, 1, "99:1"},      // drawn only in the first draw: one open run over the span
        {29, 6, "99:1"},      {32, 6, "8:1 98:1 99:2"},
    };
    for (const SkipCase& c : cases)
        EXPECT_EQ(TallyText(ComputeSkipCounts(m_history, c.number, SkipSpan(m_history, c.drawsToTest))),
                  c.tally)
            << "number " << c.number << ", selection " << c.drawsToTest;
}

} // namespace
