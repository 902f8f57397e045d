// The report as JSON and as text, and the --stats command run as a user runs it.

#include "data/DrawHistory.h"
#include "data/HistoryFile.h"
#include "stats/SkewedHistory.h"
#include "stats/StatsJson.h"
#include "stats/StatsReport.h"
#include "stats/StatsText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CapturedRun.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// Worked out afresh on each call. Tests that compare it with the program's output count on the
// report being the same in both processes, the simulated runs behind the pairs' p_any included.
StatsReport BuiltInReport() {
    DrawHistory history;
    history.LoadHistory();
    return ComputeStatsReport(history.DrawArchive());
}

// ordered_json keeps keys in the order they were added, so this list shows the order in which the
// object is written.
std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

using Keys_ = std::vector<std::string>;

TEST(StatsJson, ShapeAndKeyOrder) {
    StatsReport report = ComputeStatsReport(SkewedHistory(300));
    Json json = StatsJson(report);

    EXPECT_EQ(Keys(json), (Keys_{"draws", "first_date", "last_date", "summary", "windows", "gaps"}));
    EXPECT_EQ(Keys(json["summary"]), (Keys_{"tests", "findings", "findings_by_chance", "strong_p"}));
    EXPECT_EQ(json["summary"]["tests"], 467);
    ASSERT_EQ(json["summary"]["findings"].size(), report.summary.findings.size());
    // The findings open with the counts of the 208-draw window, and number 1, drawn in each of its
    // draws, is the first one out of range there.
    const Json& first = json["summary"]["findings"][0];
    EXPECT_EQ(Keys(first), (Keys_{"kind", "draws", "numbers", "value", "p"}));
    EXPECT_EQ(first["kind"], "count");
    EXPECT_EQ(first["draws"], 208);
    EXPECT_EQ(first["numbers"], Json::array({1}));
    EXPECT_EQ(first["value"], 208.0);
    EXPECT_EQ(json["draws"], 300);
    EXPECT_EQ(json["first_date"], "1991-03-28");
    EXPECT_EQ(json["last_date"], report.lastDate);
    ASSERT_EQ(json["windows"].size(), 6u);
    // The whole history comes last, after the five fixed lengths; the same w picks the matching
    // window in report.windows below.
    const int lengths[] = {208, 104, 52, 26, 13, 300};
    for (std::size_t w = 0; w < 6; ++w) {
        const Json& window = json["windows"][w];
        SCOPED_TRACE(lengths[w]);
        EXPECT_EQ(Keys(window),
                  (Keys_{"draws", "from", "to", "counts", "expected_count", "range95", "outside",
                         "outside_by_chance", "chi_square", "chi_square_p", "pairs", "trend"}));
        EXPECT_EQ(window["draws"], lengths[w]);
        EXPECT_TRUE(window["from"].is_string());
        ASSERT_EQ(window["counts"].size(), 35u);
        EXPECT_TRUE(window["counts"][0].is_number_integer());
        EXPECT_EQ(window["range95"].size(), 2u);
        EXPECT_TRUE(window["range95"][0].is_number_integer());
        EXPECT_TRUE(window["outside"].is_array());
        EXPECT_EQ(Keys(window["pairs"]), (Keys_{"expected", "top", "p_any", "p_any_runs"}));
        EXPECT_EQ(window["pairs"]["p_any_runs"], 10000);
        // Each pair is written as an array [a, b, count], not as an object with keys.
        Json top = Json::array();
        for (const PairCount& pair : report.windows[w].pairs.top)
            top.push_back(Json::array({pair.a, pair.b, pair.count}));
        EXPECT_EQ(window["pairs"]["top"], top);
        EXPECT_EQ(Keys(window["trend"]), (Keys_{"r", "r95", "beyond", "beyond_by_chance"}));
        ASSERT_EQ(window["trend"]["r"].size(), 35u);
        // Number 1 is in each draw and 35 in none, so neither varies over time and neither has a
        // correlation, which the JSON gives as null. Number 2 comes and goes even within 13 draws,
        // so it has a real.
        EXPECT_TRUE(window["trend"]["r"][0].is_null());
        EXPECT_TRUE(window["trend"]["r"][1].is_number_float());
        EXPECT_TRUE(window["trend"]["r"][34].is_null());
    }
    EXPECT_EQ(Keys(json["gaps"]), (Keys_{"current", "p", "longest"}));
    EXPECT_EQ(json["gaps"]["current"].size(), 35u);
    EXPECT_EQ(json["gaps"]["p"].size(), 35u);
    EXPECT_EQ(Keys(json["gaps"]["longest"]), (Keys_{"numbers", "gap", "p_any"}));
    EXPECT_EQ(json["gaps"]["longest"]["numbers"], Json::array({35}));
    EXPECT_EQ(json["gaps"]["longest"]["gap"], 300);
}

TEST(StatsJson, RealsReadBackExactly) {
    StatsReport report = BuiltInReport();
    // Dumped to text and parsed again, so the digits written are tested and not just the values in
    // memory. EXPECT_EQ on doubles allows no rounding: a real written with too few digits would
    // fail here.
    Json json = Json::parse(StatsJson(report).dump());
    for (std::size_t w = 0; w < report.windows.size(); ++w) {
        const WindowFigures& figures = report.windows[w];
        const Json& window = json["windows"][w];
        EXPECT_EQ(window["expected_count"].get<double>(), figures.expectedCount);
        EXPECT_EQ(window["outside_by_chance"].get<double>(), figures.outsideByChance);
        EXPECT_EQ(window["chi_square"].get<double>(), figures.chiSquare);
        EXPECT_EQ(window["chi_square_p"].get<double>(), figures.chiSquareP);
        EXPECT_EQ(window["pairs"]["expected"].get<double>(), figures.pairs.expected);
        EXPECT_EQ(window["pairs"]["p_any"].get<double>(), figures.pairs.pAny);
        EXPECT_EQ(window["trend"]["r95"].get<double>(), figures.trend.r95);
        // An absent r is null in the JSON, and get<double>() on null throws, so such a number is
        // passed over.
        for (int n = 1; n <= 35; ++n)
            if (figures.trend.r[n - 1]) {
                EXPECT_EQ(window["trend"]["r"][n - 1].get<double>(), *figures.trend.r[n - 1]);
            }
    }
    for (int n = 1; n <= 35; ++n)
        EXPECT_EQ(json["gaps"]["p"][n - 1].get<double>(), report.gaps.p[n - 1]);
    EXPECT_EQ(json["gaps"]["longest"]["p_any"].get<double>(), report.gaps.longest.pAny);
}

using test_support::lines_of;

TEST(StatsText, FitsAHundredColumnsAndSaysWhatItMeans) {
    // The skewed history ties many pairs, so its list of pairs runs over several lines.
    for (const StatsReport& report : {BuiltInReport(), ComputeStatsReport(SkewedHistory(300))}) {
        std::string text = StatsText(report, "the built-in history");
        for (const std::string& line : lines_of(text))
            EXPECT_LE(line.size(), StatsTextWidth) << line;
        // The line breaks around each heading make it match only on a line of its own, not as
        // words within a sentence.
        for (const char* heading :
             {"\nCounts\n", "\nStrongest pairs\n", "\nTrends\n", "\nLongest current gaps\n"})
            EXPECT_NE(text.find(heading), std::string::npos) << heading;
        EXPECT_EQ(lines_of(text).back(),
                  "Draws are independent, and none of these figures says anything about the next draw.");
    }
}

TEST(StatsText, FiguresOfTheBuiltInHistory) {
    std::vector<std::string> lines = lines_of(StatsText(BuiltInReport(), "the built-in history"));
    // Matches the start of a line, leading spaces included, so the column widths are tested too;
    // whatever follows the given part is left free.
    auto has = [&](const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.rfind(start, 0) == 0; });
    };
    EXPECT_EQ(lines.front(), "What chance alone would show in the built-in history: 618 draws, 1991-03-28 to "
                             "1997-02-24.");
    // Counts: draws, first date, expected, range, outside by chance, chi-square, p, outside with counts.
    EXPECT_TRUE(
        has("  208  1995-03-02     29.71      20-40       1.29       36.43    0.3563  6 (42), 25 (19)"));
    // The expected count is the draws over 7, here 13 / 7 = 1.86. In so short a window the range
    // starts at 0, so even a number never drawn is not outside it.
    EXPECT_TRUE(has("   13  1997-01-13      1.86        0-5       0.21       39.23    0.2469  none"));
    // Number 34, drawn 69 times, falls short of the range's lower end of 72.
    EXPECT_TRUE(has("  618  1991-03-28     88.29     72-106       1.56       33.62    0.4860  34 (69)"));
    // The strongest pair of the last 104 draws, and the trends beyond the bound in the last 208.
    EXPECT_TRUE(has("  104      1.75      8    0.2164  6-30"));
    // The bound holds for the size of r in either direction: 0.1909 and 0.1514 both pass 0.1361,
    // and the sign printed tells which way the trend goes.
    EXPECT_TRUE(has("  208  0.1361  5 (+0.1909), 35 (+0.1514)"));
    // The longest gap.
    EXPECT_TRUE(has("     3    20    0.0458"));
}

// Each test has a new folder of its own, for the history files it writes and for the captured
// output, so tests leave nothing to one another. The arguments go through a shell, so a path in
// them has to be quoted, as Data does.
class StatsCommand : public ::testing::Test {
  protected:
    using Run = test_support::CapturedRun;

    // The program with these arguments, its standard output going to `out` (a file of the test's own by
    // default).
    Run RunAnalyzer(const std::string& arguments, const std::filesystem::path& out = {}) {
        return test_support::run_captured(std::string(PELK_ANALYZER) + " " + arguments, m_folder.path(), out);
    }
    std::string Data(const std::string& name) const {
        return "--data " + test_support::shell_quoted(m_folder / name);
    }

    test_support::TempFolder m_folder{"pelk-stats"};
};

// The JSON on standard output, less the "source" it opens with.
Json WithoutSource(const std::string& text) {
    // Malformed output makes parse throw, which fails the test. With "source" gone, the rest can
    // be compared with what StatsJson gives, as StatsJson adds no such key.
    Json json = Json::parse(text);
    EXPECT_EQ(json.begin().key(), "source");
    json.erase("source");
    return json;
}

// The text from its first blank line on: what follows the lines that name the history.
std::string Body(const std::string& text) {
    // Without a blank line find gives npos, and substr from there would throw; min brings it down
    // to the length, so the result is empty.
    return text.substr(std::min(text.find("\n\n"), text.size()));
}

TEST_F(StatsCommand, ReportsOnTheBuiltInHistoryWhenThereIsNoFile) {
    std::string data = " " + Data("none.csv");
    Run json = RunAnalyzer("--stats --json" + data);
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(WithoutSource(json.out), StatsJson(BuiltInReport()));
    EXPECT_EQ(json.err, "");
    Run text = RunAnalyzer("--stats" + data);
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(text.out.starts_with(
        "What chance alone would show in the built-in history (reconstructed, not the real results): "))
        << text.out;
    // The program's own name for this history is longer than the one passed here, so the opening
    // differs and may wrap elsewhere; only what follows it is compared.
    EXPECT_EQ(Body(text.out), Body(StatsText(BuiltInReport(), "the built-in history")));
    // Asking for a report on a missing file does not create it.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "none.csv"));
}

TEST_F(StatsCommand, ReportsOnTheHistoryFile) {
    std::vector<Draw> archive = SkewedHistory(300);
    test_support::write_file(m_folder / "draws.csv", FormatHistoryText(archive));
    Run run = RunAnalyzer("--stats --json " + Data("draws.csv"));
    EXPECT_EQ(run.status, 0) << run.err;
    // The draws go out through FormatHistoryText and come back through the program's own reader,
    // so a draw lost on the way would give a different report.
    EXPECT_EQ(WithoutSource(run.out), StatsJson(ComputeStatsReport(archive)));
    Run text = RunAnalyzer("--stats " + Data("draws.csv"));
    // Here the opening is compared too, as the name passed is the one the program prints, path and
    // all.
    EXPECT_EQ(text.out, StatsText(ComputeStatsReport(archive),
                                  "the history file " + (m_folder / "draws.csv").string()));
}

TEST_F(StatsCommand, ReportsOnSimulatedDrawsUnderTheirName) {
    Run json = RunAnalyzer("--stats --json --simulate 7 " + Data("none.csv"));
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(Json::parse(json.out)["draws"], 618);
    EXPECT_NE(WithoutSource(json.out), StatsJson(BuiltInReport()));
    // The seed alone fixes the draws, so a second run gives the same bytes.
    EXPECT_EQ(RunAnalyzer("--stats --json --simulate 7 " + Data("none.csv")).out, json.out);
    Run text = RunAnalyzer("--stats --simulate 7 " + Data("none.csv"));
    EXPECT_EQ(lines_of(text.out).front().rfind(
                  "What chance alone would show in the simulated history (fair draws, seed 7): 618", 0),
              0u)
        << text.out;
}

TEST_F(StatsCommand, ABadHistoryFileIsNamedAndNothingReported) {
    test_support::write_file(m_folder / "draws.csv", "date,n1,n2,n3,n4,n5\n1991-03-28,2,3,8,10,99\n");
    Run run = RunAnalyzer("--stats --json " + Data("draws.csv"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, (m_folder / "draws.csv").string() + ":2: '99' is not a number from 1 to 35\n");
}

TEST_F(StatsCommand, AReportThatCannotBeWrittenIsAFailure) {
    // A write to /dev/full fails with ENOSPC, whose system text ends the message expected below.
    // With buffered output the failure shows only when the buffer is written out, so the program
    // cannot learn of it from each print alone.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    Run run = RunAnalyzer("--stats " + Data("none.csv"), "/dev/full");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "pelk-analyzer: cannot write the report to standard output: No space left on device\n");
}

} // namespace
