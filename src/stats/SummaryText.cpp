/*
 * Writes the opening section in sentences. SummaryText sets the number of findings beside the
 * number chance makes, has KindsFound group them by kind, and passes those with p below strongP to
 * StrongFindingsText. That one says whether a finding holds up among so many tests and tells the
 * strongest through FindingText, which looks up the finding's window in the report for the range,
 * the expected pair count and the simulated runs. A finding therefore has to come from the report
 * passed along with it.
 */
#include "stats/SummaryText.h"

#include "stats/TextLayout.h"

#include <algorithm>
#include <array>

namespace {

// At most this many of the strongest findings are told in full; the tables hold the others.
constexpr std::size_t ToldFindings = 5;

std::string Counted(std::size_t count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

// What the findings are about, in a player's words and none of the tables' terms (those come after):
// "8 in how often a number was drawn, 7 in a number's trend over time and 1 in how long a number has waited".
std::string KindsFound(const std::vector<Finding>& findings) {
    struct Kind {
        FindingKind kind;
        const char* about;
    };
    const std::array<Kind, 5> kinds{{
        {FindingKind::Count, "how often a number was drawn"},
        {FindingKind::ChiSquare, "how widely the counts of all the numbers spread"},
        {FindingKind::Pair, "how often the strongest pair was drawn together"},
        {FindingKind::Trend, "a number's trend over time"},
        {FindingKind::Gap, "how long a number has waited"},
    }};
    std::vector<std::string> parts;
    // The parts follow the order of kinds, not that of the findings, and a kind with no finding is
    // left out.
    for (const Kind& kind : kinds) {
        auto count = std::count_if(findings.begin(), findings.end(),
                                   [&](const Finding& f) { return f.kind == kind.kind; });
        if (count)
            parts.push_back(std::to_string(count) + " in " + kind.about);
    }
    std::string text;
    // Three parts read "A, B and C". The test for the first part comes before the one for the
    // last, so that a single part, being both, gets no "and".
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

// In a history of exactly 208 draws the longest recent window is also the whole, and both are
// called "all 208 draws".
std::string WindowText(const StatsReport& report, int draws) {
    return draws == report.draws ? Printf("all %d draws", draws) : Printf("the last %d draws", draws);
}

// One finding in words, as a player would put it.
std::string FindingText(const StatsReport& report, const Finding& finding) {
    const std::string window = WindowText(report, finding.draws);
    // A count or a pair reads these figures, so its draws must be those of a window in the report;
    // a gap does not read them. When two windows are equally long the first is taken, which covers
    // the same draws.
    auto figures = std::find_if(report.windows.begin(), report.windows.end(),
                                [&](const WindowFigures& w) { return w.draws == finding.draws; });
    // A pair's p is a share of simulated windows.
    const std::string chance = finding.kind == FindingKind::Pair
                                   ? SimulatedShareText(finding.p, figures->pairs.pAnyRuns)
                                   : ProbabilityText(finding.p);
    // Moves the sign out of the figure: "<0.0001" becomes "p < 0.0001", while "0.0312" becomes "p
    // = 0.0312".
    const std::string p =
        chance.starts_with("<") ? " (p < " + chance.substr(1) + ")" : " (p = " + chance + ")";
    switch (finding.kind) {
    case FindingKind::Count:
        return Printf("number %d was drawn %d times in %s, where fair draws give %d to %d",
                      finding.numbers[0], int(finding.value), window.c_str(), figures->range95.lo,
                      figures->range95.hi) +
               p;
    case FindingKind::ChiSquare:
        return "the counts of " + window + " spread wider than fair draws spread them" + p;
    // The braces end the scope of pairs before the next case, since a jump past its initialization
    // does not compile.
    case FindingKind::Pair: {
        std::string pairs;
        // The numbers come two by two: 3, 17, 8, 21 reads "3-17, 8-21".
        for (std::size_t i = 0; i + 1 < finding.numbers.size(); i += 2)
            pairs += Printf("%s%d-%d", i ? ", " : "", finding.numbers[i], finding.numbers[i + 1]);
        return (finding.numbers.size() == 2 ? "the pair " : "the pairs ") + pairs +
               Printf(" drawn together %d times in %s, where fair draws give each pair about %.2f",
                      int(finding.value), window.c_str(), figures->pairs.expected) +
               p;
    }
    case FindingKind::Trend:
        return Printf("number %d was drawn %s often over %s (r %+.4f)", finding.numbers[0],
                      finding.value > 0 ? "more and more" : "less and less", window.c_str(), finding.value) +
               p;
    case FindingKind::Gap:
        return Printf("number %d has not been drawn for %d draws", finding.numbers[0], int(finding.value)) +
               p;
    }
    return "";
}

// strong is a copy, so sorting it leaves the report's own order as it was.
std::string StrongFindingsText(const StatsReport& report, std::vector<Finding> strong) {
    const ReportSummary& summary = report.summary;
    // Only the start of a sentence: each branch completes it before wrapping, since Paragraph ends
    // the line. With 467 tests, six windows of 72 and 35 gaps, strongP is about 0.000107 and
    // prints as 0.00011.
    std::string out =
        Printf("To stand out among %d tests a finding needs p below %.2g (the 0.05 shared among "
               "them all); ",
               summary.tests, summary.strongP);
    if (strong.empty())
        return Paragraph(out + "none of these has it, so nothing here lies outside what fair draws give.");
    out = Paragraph(out +
                    (strong.size() == 1 ? "1 of these has it: it lies"
                                        : std::to_string(strong.size()) + " of these have it: they lie") +
                    " outside what fair draws give, and these draws are unlikely to be fair.");
    // Strongest first; findings with equal p stay in the order of the report.
    std::stable_sort(strong.begin(), strong.end(),
                     [](const Finding& a, const Finding& b) { return a.p < b.p; });
    for (std::size_t i = 0; i < strong.size() && i < ToldFindings; ++i)
        out += Paragraph(FindingText(report, strong[i]) + ";", "- ", "  ");
    // Of 7 strong findings five are told and this line says "2 more are"; with exactly 5 it is
    // left out.
    if (strong.size() > ToldFindings)
        out +=
            Paragraph(Counted(strong.size() - ToldFindings, "more is", "more are") + " in the tables below.",
                      "- ", "  ");
    return out;
}

} // namespace

std::string SummaryText(const StatsReport& report) {
    const ReportSummary& summary = report.summary;
    const std::vector<Finding>& findings = summary.findings;
    std::string out = "In short\n";
    const std::string byChance = Printf("%.1f", summary.findingsByChance);
    if (findings.empty())
        return out + Paragraph(Printf("None of the %d tests in this report finds anything outside what fair "
                                      "draws give 19 times in 20, though fair draws alone make about %s such "
                                      "findings among so many tests.",
                                      summary.tests, byChance.c_str()));
    out += Paragraph(
        Printf("Of the %d tests in this report, %s outside what fair draws give 19 times in 20: %s. "
               "Fair draws alone make about %s such findings among %d tests, so finding some is "
               "what chance does.",
               summary.tests, Counted(findings.size(), "finds something", "find something").c_str(),
               KindsFound(findings).c_str(), byChance.c_str(), summary.tests));
    std::vector<Finding> strong;
    std::copy_if(findings.begin(), findings.end(), std::back_inserter(strong),
                 [&](const Finding& f) { return f.p < summary.strongP; });
    return out + StrongFindingsText(report, strong);
}
