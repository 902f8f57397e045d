/*
 * Lays the report out as plain text: StatsText writes an opening line, the summary and then a
 * section each for counts, pairs, trends and gaps, set apart by blank lines. A section is a title,
 * a paragraph of explanation, a heading line and rows. The fixed part of a row comes from Printf,
 * and its column widths must agree with the heading written above it. In the three window tables
 * RowWithList then adds the list that ends the row and wraps it. Figures kept per number are
 * looked up at n - 1.
 */
#include "stats/StatsText.h"

#include "stats/SummaryText.h"
#include "stats/TextLayout.h"

#include <algorithm>

namespace {

// 10000 as "10,000".
std::string GroupedNumber(int n) {
    std::string digits = std::to_string(n);
    // Goes from the right, so that a comma put in does not shift the places still to come: 1234567
    // gets one at 4, then one at 1, and reads 1,234,567. 100 starts at 0 and gets none.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string CountsSection(const StatsReport& report) {
    std::string out = "Counts\n";
    out +=
        Paragraph("Under fair draws each number is in a draw with probability 1/7, so its count in a window "
                  "falls inside the 95% range 19 times in 20; \"by chance\" is how many of the 35 numbers "
                  "chance alone puts outside it, and a chi-square p below 0.05 would say that the counts "
                  "together spread wider than chance spreads them.");
    out += "Draws  From        Expected  95% range  By chance  Chi-square         p  Outside (count)\n";
    for (const WindowFigures& window : report.windows) {
        // The widths and the spaces add up to 73 characters, as does the heading before "Outside",
        // so the list starts under its title and has 27 characters on each line.
        std::string head =
            Printf("%5d  %-10s  %8.2f  %9s  %9.2f  %10.2f  %8s  ", window.draws, window.from.c_str(),
                   window.expectedCount, Printf("%d-%d", window.range95.lo, window.range95.hi).c_str(),
                   window.outsideByChance, window.chiSquare, ProbabilityText(window.chiSquareP).c_str());
        std::vector<std::string> outside;
        for (int n : window.outside)
            outside.push_back(Printf("%d (%d)", n, window.counts[n - 1]));
        out += RowWithList(head, outside);
    }
    return out;
}

std::string PairsSection(const StatsReport& report) {
    std::string out = "Strongest pairs\n";
    // The number of runs is read from the first window and stated once for the whole table, so the
    // report must hold at least one window.
    out += Paragraph(Printf("Each pair of numbers is in a draw with probability 2/119; p is about the chance "
                            "that fair draws give at least one of the 595 pairs a count as high as the "
                            "strongest: the share of %s simulated windows of fair draws that do.",
                            GroupedNumber(report.windows.front().pairs.pAnyRuns).c_str()));
    out += "Draws  Expected  Count         p  Pairs\n";
    for (const WindowFigures& window : report.windows) {
        const PairFigures& pairs = window.pairs;
        // One count stands for all the pairs listed in the row, which takes them to be tied; top
        // must not be empty.
        std::string head =
            Printf("%5d  %8.2f  %5d  %8s  ", window.draws, pairs.expected, pairs.top.front().count,
                   SimulatedShareText(pairs.pAny, pairs.pAnyRuns).c_str());
        std::vector<std::string> top;
        for (const PairCount& pair : pairs.top)
            top.push_back(Printf("%d-%d", pair.a, pair.b));
        out += RowWithList(head, top);
    }
    return out;
}

std::string TrendsSection(const StatsReport& report) {
    std::string out = "Trends\n";
    out +=
        Paragraph("r is the correlation of a number's drawings with time over the window; chance alone takes "
                  "|r| beyond r95 one time in twenty, so about 1.75 of the 35 numbers show such a trend "
                  "with no cause at all.");
    out += "Draws     r95  Beyond r95 (r)\n";
    for (const WindowFigures& window : report.windows) {
        std::string head = Printf("%5d  %6.4f  ", window.draws, window.trend.r95);
        std::vector<std::string> beyond;
        // A number gets into beyond only when it has a correlation, so the optional holds a value
        // here. The sign is printed to tell a rise from a fall.
        for (int n : window.trend.beyond)
            beyond.push_back(Printf("%d (%+.4f)", n, *window.trend.r[n - 1]));
        out += RowWithList(head, beyond);
    }
    return out;
}

std::string GapsSection(const StatsReport& report) {
    const GapFigures& gaps = report.gaps;
    std::string out = "Longest current gaps\n";
    out += Paragraph("A number waits g draws or longer with probability (6/7)^g; with 35 numbers waiting at "
                     "once, a long wait somewhere is the rule and no sign that a number is due.");
    std::vector<int> numbers;
    for (int n = LowestNumber; n <= HighestNumber; ++n)
        numbers.push_back(n);
    // Longest wait first. The list starts in ascending order and the sort is stable, so of numbers
    // with equal gaps the lower one comes first.
    std::stable_sort(numbers.begin(), numbers.end(),
                     [&](int a, int b) { return gaps.current[a - 1] > gaps.current[b - 1]; });
    out += "Number   Gap         p\n";
    // The table stops at five rows even in the middle of a tie; the sentence after it names all
    // the numbers that gaps.longest holds.
    for (std::size_t i = 0; i < 5; ++i) {
        int n = numbers[i];
        out += Printf("%6d  %4d  %8s\n", n, gaps.current[n - 1], ProbabilityText(gaps.p[n - 1]).c_str());
    }
    std::string longest = NumberList(gaps.longest.numbers);
    out += Paragraph(Printf("The longest gap is %d draws (%s %s); at least one of the 35 numbers waits that "
                            "long with probability %s.",
                            gaps.longest.gap, gaps.longest.numbers.size() == 1 ? "number" : "numbers",
                            longest.c_str(), ProbabilityText(gaps.longest.pAny).c_str()));
    return out;
}

} // namespace

std::string StatsText(const StatsReport& report, const std::string& historyName,
                      const std::string& historyNote) {
    std::string out = Paragraph(
        "What chance alone would show in " + historyName + ": " +
        Printf("%d draws, %s to %s.", report.draws, report.firstDate.c_str(), report.lastDate.c_str()));
    if (!historyNote.empty())
        out += Paragraph(historyNote);
    out += "\n" + SummaryText(report);
    out += "\n" + CountsSection(report);
    out += "\n" + PairsSection(report);
    out += "\n" + TrendsSection(report);
    out += "\n" + GapsSection(report);
    out += "\n" +
           Paragraph("Draws are independent, and none of these figures says anything about the next draw.");
    return out;
}
