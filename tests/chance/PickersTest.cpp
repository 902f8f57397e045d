// Each picker picks what its analysis shows on the window: checked against the analyses' own computations,
// and on small histories whose picks can be told by eye, ties included.

#include "chance/Pickers.h"
#include "analyses/FrequencyCounts.h"
#include "analyses/OverdueRatings.h"
#include "analyses/Regression.h"
#include "data/DrawHistory.h"
#include "stats/GapFigures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Draw d holds the five numbers of group d mod `groups`: group g is 5g + 1 .. 5g + 5.
std::vector<Draw> CyclingGroups(int draws, int groups) {
    std::vector<Draw> archive;
    for (int d = 0; d < draws; ++d) {
        Draw draw;
        for (int k = 0; k < 5; ++k)
            draw.numbers[k] = static_cast<std::uint8_t>(5 * (d % groups) + k + 1);
        archive.push_back(draw);
    }
    return archive;
}

TEST(Pickers, TiesGoToTheSmallerNumbers) {
    // 208 draws of seven groups: groups 0..4 (1..25) drawn 30 times, 26..35 29 times; the latest draw is
    // group 4, before it 3, 2, 1, 0, then 6 and 5 (26..30) longest ago.
    std::vector<Draw> groups = CyclingGroups(208, 7);
    EXPECT_EQ(Pick(Picker::Hot, groups), (Ticket{1, 2, 3, 4, 5}));
    EXPECT_EQ(Pick(Picker::Cold, groups), (Ticket{26, 27, 28, 29, 30}));
    EXPECT_EQ(Pick(Picker::Gap, groups), (Ticket{26, 27, 28, 29, 30}));
    EXPECT_EQ(Pick(Picker::Repeat, groups), (Ticket{21, 22, 23, 24, 25}));

    // Two groups in turn: 11..35 are never drawn and wait the whole history.
    std::vector<Draw> two = CyclingGroups(300, 2);
    EXPECT_EQ(Pick(Picker::Hot, two), (Ticket{1, 2, 3, 4, 5}));
    EXPECT_EQ(Pick(Picker::Cold, two), (Ticket{11, 12, 13, 14, 15}));
    EXPECT_EQ(Pick(Picker::Gap, two), (Ticket{11, 12, 13, 14, 15}));
    EXPECT_EQ(Pick(Picker::Overdue, two), (Ticket{11, 12, 13, 14, 15}));
    EXPECT_EQ(Pick(Picker::Rising, two), (Ticket{6, 7, 8, 9, 10})) << "the later of the two in each pair";
}

TEST(Pickers, OnlyTheLatest208DrawsCountButForTheGaps) {
    // 300 draws: the first 92 all {31..35}, then the seven groups. The window no longer holds the early
    // draws, so they cannot make 31..35 hot.
    std::vector<Draw> archive(92, Draw{{31, 32, 33, 34, 35}});
    std::vector<Draw> groups = CyclingGroups(208, 7);
    archive.insert(archive.end(), groups.begin(), groups.end());
    EXPECT_EQ(Pick(Picker::Hot, archive), (Ticket{1, 2, 3, 4, 5}));
    EXPECT_EQ(Pick(Picker::Gap, archive), Pick(Picker::Gap, groups));
}

// No number left out scores better than one picked, and one that scores the same is larger.
void ExpectBestFive(const Ticket& ticket, const std::function<double(int)>& score, bool largest) {
    for (int picked : ticket)
        for (int n = 1; n <= 35; ++n) {
            if (std::find(ticket.begin(), ticket.end(), n) != ticket.end())
                continue;
            double better = largest ? score(picked) - score(n) : score(n) - score(picked);
            EXPECT_GE(better, -1e-9) << picked << " picked over " << n;
            if (std::abs(better) <= 1e-9) {
                EXPECT_LT(picked, n) << "tie";
            }
        }
    EXPECT_TRUE(std::is_sorted(ticket.begin(), ticket.end()));
}

TEST(Pickers, PickWhatTheAnalysesShowOnTheWindow) {
    DrawHistory builtIn;
    builtIn.LoadHistory();
    const std::vector<Draw>& all = builtIn.DrawArchive();
    for (std::size_t draws : {208u, 209u, 300u, 417u, 617u, 618u}) {
        SCOPED_TRACE(draws);
        std::span<const Draw> before(all.data(), draws);
        DrawHistory history;
        history.RebuildFromArchive({before.begin(), before.end()});

        NumberCountTable counts = ComputeFrequencyCounts(history, 1);
        ExpectBestFive(
            Pick(Picker::Hot, before), [&](int n) { return counts[n]; }, true);
        ExpectBestFive(
            Pick(Picker::Cold, before), [&](int n) { return counts[n]; }, false);

        // The chart's rating: 0 for the number drawn most, so weighted; the highest is the most 'OVERDUE'.
        OverdueChart chart = ComputeOverdueRatings(history);
        ExpectBestFive(
            Pick(Picker::Overdue, before), [&](int n) { return chart.ratings[n]; }, true);

        GapFigures gaps = ComputeGapFigures(before);
        ExpectBestFive(
            Pick(Picker::Gap, before), [&](int n) { return gaps.current[n - 1]; }, true);

        // The Regression Analyzer's slope over its 208-draw window.
        ExpectBestFive(
            Pick(Picker::Rising, before), [&](int n) { return ComputeRegression(history, n, 1).slope * 1e6; },
            true);

        Ticket latest{};
        std::copy(before.back().numbers.begin(), before.back().numbers.end(), latest.begin());
        std::sort(latest.begin(), latest.end());
        EXPECT_EQ(Pick(Picker::Repeat, before), latest);
    }
}

TEST(Pickers, NamesAndRules) {
    std::vector<std::string> names;
    for (Picker picker : Pickers) {
        names.push_back(PickerName(picker));
        EXPECT_LE(std::string(PickerRule(picker)).size(), 43u) << "the text table's column";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"hot", "cold", "overdue", "gap", "rising", "repeat"}));
}

} // namespace
