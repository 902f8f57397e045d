// --check and --backtest against figures worked out here afresh from the history the program exports: the
// draws and their dates read from the CSV text, the odds from binomial coefficients, every picker from its
// definition by plain loops, and the distribution of the matches' sum in long double. Integers must agree
// exactly, reals to 1e-9.

#include "stats/ChanceCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CapturedRun.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>

namespace {

using Json = nlohmann::json;
using Numbers = std::array<int, 5>;

// The date stays text because it is only compared with the program's JSON, character for
// character. The numbers keep the order they have in the file, so code that needs them ascending
// sorts a copy.
struct ExportedDraw {
    std::string date;
    Numbers numbers;
};

// Turning the commas into spaces lets >> split each line into the date and five numbers. Draws
// come back in file order, and the pickers rely on that order running from oldest to latest.
std::vector<ExportedDraw> ReadExport(const std::string& text) {
    std::vector<ExportedDraw> draws;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        ExportedDraw draw;
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        fields >> draw.date;
        for (int& n : draw.numbers)
            fields >> n;
        draws.push_back(draw);
    }
    return draws;
}

bool Holds(const Numbers& draw, int n) {
    return std::find(draw.begin(), draw.end(), n) != draw.end();
}

// The division is exact at each step, because after step i the product is C(n-k+i, i). Choose(5,
// 2) goes 1, 4, then 4 * 5 / 2 = 10. With k = 0 the loop is skipped and the result is 1.
long long Choose(int n, int k) {
    long long c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return c;
}

double MatchP(int k) {
    return static_cast<double>(Choose(5, k) * Choose(30, 5 - k)) / static_cast<double>(Choose(35, 5));
}

// The low end is the first count whose cumulative chance reaches 0.025, the high end the first to
// reach 0.975. The second search may start at lo, since the sum cannot reach 0.975 any earlier.
// For five matches in 618 draws, P(0) is already about 0.998, so the range is 0 to 0.
std::array<int, 2> BinomialRange(int n, double p) {
    int lo = 0;
    while (chance_check::BinomialSum(n, p, 0, lo) < 0.025)
        ++lo;
    int hi = lo;
    while (chance_check::BinomialSum(n, p, 0, hi) < 0.975)
        ++hi;
    return {lo, hi};
}

// The tolerance is relative, so an expected 1e-121 must still agree in its leading digits, where a
// fixed 1e-9 would let 0 pass. The floor of 1e-300 keeps the tolerance above zero when 0 is
// expected. The assertion comes first because get<double>() throws on a null.
void ExpectClose(const Json& value, double expected) {
    ASSERT_TRUE(value.is_number()) << value;
    EXPECT_NEAR(value.get<double>(), expected, 1e-9 * std::max(std::abs(expected), 1e-300)) << value;
}

// The five numbers of the best keys, the smaller number first among equal keys.
Numbers FiveSmallestKeys(const std::array<long, 36>& key) {
    // Pairs compare by key and then by number, which settles ties. Pickers that want the largest
    // figure pass it negated. Slot 0 of the keys is unused, so that a number is its own index.
    std::vector<std::pair<long, int>> ranked;
    for (int n = 1; n <= 35; ++n)
        ranked.push_back({key[n], n});
    std::sort(ranked.begin(), ranked.end());
    Numbers five{};
    for (int i = 0; i < 5; ++i)
        five[i] = ranked[i].second;
    std::sort(five.begin(), five.end());
    return five;
}

// Picker `name` before draw i (1-based) of `draws`.
Numbers PickBefore(const std::string& name, const std::vector<ExportedDraw>& draws, int i) {
    // Needs i >= 209: the window is the 208 draws just before draw i, with j = 1 the oldest. For i
    // = 209 the index i - 208 + j - 2 runs from 0 to 207, so draw i itself is never looked at.
    std::array<long, 36> key{};
    for (int n = 1; n <= 35; ++n) {
        long count = 0, w = 0, t = 0;
        for (int j = 1; j <= 208; ++j) {
            if (!Holds(draws[i - 208 + j - 2].numbers, n))
                continue;
            ++count;
            // Recent appearances weigh more: one in the latest 13 draws counts 520, one in the
            // oldest 104 counts 7. The overdue picker takes the smallest sums, so 74 old
            // appearances (518) still rank ahead of a single one in the latest draw (520).
            w += j <= 104 ? 7 : j <= 156 ? 28 : j <= 182 ? 84 : j <= 195 ? 224 : 520;
            t += 2 * j;
        }
        // Leaves the sum of 2j - 209, twice the distance of each appearance from the window's
        // middle at 104.5. A least-squares slope is this sum times a factor that is the same for
        // all numbers, so ranking by t ranks by slope while staying in whole numbers.
        t -= 209 * count;
        // The gap looks back over the whole history, not just the window. A number never drawn
        // keeps last = 0 and so waits all i - 1 draws.
        long last = 0;
        for (int d = 1; d <= i - 1; ++d)
            if (Holds(draws[d - 1].numbers, n))
                last = d;
        long gap = (i - 1) - last;
        if (name == "hot")
            key[n] = -count;
        else if (name == "cold")
            key[n] = count;
        else if (name == "overdue")
            key[n] = w;
        else if (name == "gap")
            key[n] = -gap;
        else if (name == "rising")
            key[n] = -t;
    }
    if (name == "repeat") {
        Numbers latest = draws[i - 2].numbers;
        std::sort(latest.begin(), latest.end());
        return latest;
    }
    return FiveSmallestKeys(key);
}

// P(S = s) for the sum S of `tested` fair matches, s = 0..5 tested, convolved in long double.
std::vector<long double> SumDistribution(int tested) {
    std::vector<long double> chance{1.0L};
    for (int m = 0; m < tested; ++m) {
        // Each further match can add up to 5, so the table grows by five entries and ends with 5 *
        // tested + 1. With no match tested it stays {1}: a sum of 0 is certain.
        std::vector<long double> next(chance.size() + 5, 0.0L);
        for (std::size_t s = 0; s < chance.size(); ++s)
            for (int k = 0; k <= 5; ++k)
                next[s + k] +=
                    chance[s] * (static_cast<long double>(Choose(5, k) * Choose(30, 5 - k)) / 324632.0L);
        chance = std::move(next);
    }
    return chance;
}

class ExportedHistory : public ::testing::Test {
  protected:
    test_support::CapturedRun Run(const std::string& arguments) {
        return test_support::run_captured(std::string(PELK_ANALYZER) + " " + arguments, m_folder.path());
    }

    // The history file `name` as the program exports it.
    std::vector<ExportedDraw> Exported(const std::string& data) {
        // `data` is a complete --data option, as DataFile returns it, not a bare file name. Every
        // call overwrites the same export.csv, so the draws are read back at once.
        const std::string csv = test_support::shell_quoted(m_folder / "export.csv");
        EXPECT_EQ(Run(data + " --export " + csv).status, 0);
        return ReadExport(test_support::read_file(m_folder / "export.csv"));
    }

    std::string DataFile(const std::string& name, const std::string& text) {
        test_support::write_file(m_folder / name, text);
        return "--data " + test_support::shell_quoted(m_folder / name);
    }

    std::string BuiltInText() {
        return test_support::read_file(std::filesystem::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv");
    }

    // The first `lines` lines of `text`.
    static std::string Head(const std::string& text, int lines) {
        // Each search starts just past the newline found before it. The text must hold at least
        // `lines` newlines; otherwise npos + 1 wraps to 0 and the count starts again from the top.
        std::size_t end = 0;
        for (int i = 0; i < lines; ++i)
            end = text.find('\n', end) + 1;
        return text.substr(0, end);
    }

    void CheckTicket(const std::string& data, const std::vector<ExportedDraw>& draws, const Numbers& ticket);
    void CheckBacktest(const std::string& data, const std::vector<ExportedDraw>& draws);

    test_support::TempFolder m_folder{"pelk-chance"};
};

// The ticket is passed in the order given, while the JSON must show it ascending. An assertion
// that fails here ends only this helper, and the calling test goes on.
void ExportedHistory::CheckTicket(const std::string& data, const std::vector<ExportedDraw>& draws,
                                  const Numbers& ticket) {
    std::string text;
    for (int n : ticket)
        text += (text.empty() ? "" : ",") + std::to_string(n);
    SCOPED_TRACE("--check " + text);
    test_support::CapturedRun run = Run(data + " --check " + text + " --json");
    ASSERT_EQ(run.status, 0) << run.err;
    Json json = Json::parse(run.out);

    const int N = static_cast<int>(draws.size());
    std::array<int, 6> matches{};
    // Starts as an empty array rather than null, so that a ticket without any 3+ draw is compared
    // with [].
    Json threePlus = Json::array();
    for (const ExportedDraw& draw : draws) {
        std::vector<int> matched;
        for (int n : ticket)
            if (Holds(draw.numbers, n))
                matched.push_back(n);
        std::sort(matched.begin(), matched.end());
        ++matches[matched.size()];
        if (matched.size() >= 3)
            threePlus.push_back({{"date", draw.date}, {"matched", matched}});
    }
    Numbers ascending = ticket;
    std::sort(ascending.begin(), ascending.end());
    EXPECT_EQ(json["ticket"], Json(ascending));
    EXPECT_EQ(json["draws"], N);
    EXPECT_EQ(json["matches"], Json(matches));
    EXPECT_EQ(json["three_plus"], threePlus);
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        ExpectClose(json["expected"][k], N * MatchP(k));
        ExpectClose(json["one_in"][k], 1 / MatchP(k));
        EXPECT_EQ(json["range95"][k], Json(BinomialRange(N, MatchP(k))));
    }
}

void ExportedHistory::CheckBacktest(const std::string& data, const std::vector<ExportedDraw>& draws) {
    test_support::CapturedRun run = Run(data + " --backtest --json");
    ASSERT_EQ(run.status, 0) << run.err;
    Json json = Json::parse(run.out);

    const int N = static_cast<int>(draws.size());
    const int M = N - 208;
    EXPECT_EQ(json["tested"], M);
    if (M > 0) {
        // Index 208 is the 209th draw, the first with a full window before it. With M = 0 there is
        // no such element.
        EXPECT_EQ(json["first_date"], draws[208].date);
    }
    ExpectClose(json["expected_mean"], 5.0 / 7);
    ExpectClose(json["threshold"], 0.05 / 6);

    std::vector<long double> sum = SumDistribution(M);
    long double below = 0;
    std::array<int, 2> range{-1, -1};
    // Walks the cumulative chance once and notes where it reaches each bound. For one tested draw
    // it goes 0.439, 0.861, 0.986, which gives 0 to 2; for none the single entry 1 gives 0 to 0.
    for (int s = 0; s <= 5 * M && range[1] < 0; ++s) {
        below += sum[s];
        if (range[0] < 0 && below >= 0.025L)
            range[0] = s;
        if (below >= 0.975L)
            range[1] = s;
    }
    EXPECT_EQ(json["range95"], Json(range));

    // The order matters: pickers are matched by position in the JSON array, and their names are
    // checked against this list.
    const char* names[] = {"hot", "cold", "overdue", "gap", "rising", "repeat"};
    ASSERT_EQ(json["pickers"].size(), 6u);
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(names[p]);
        const Json& picker = json["pickers"][p];
        std::array<int, 6> matches{};
        int total = 0;
        for (int i = 209; i <= N; ++i) {
            Numbers pick = PickBefore(names[p], draws, i);
            int k = static_cast<int>(std::count_if(pick.begin(), pick.end(),
                                                   [&](int n) { return Holds(draws[i - 1].numbers, n); }));
            ++matches[k];
            total += k;
        }
        EXPECT_EQ(picker["name"], names[p]);
        EXPECT_EQ(picker["matches"], Json(matches));
        EXPECT_EQ(picker["total"], total);
        if (M == 0) {
            EXPECT_TRUE(picker["mean"].is_null());
            EXPECT_TRUE(picker["p"].is_null());
            continue;
        }
        ExpectClose(picker["mean"], static_cast<double>(total) / M);
        // Adds the upper tail directly, smallest terms first. Taking 1 minus the lower part would
        // lose a p far below the precision of the type.
        long double atLeast = 0;
        for (int s = 5 * M; s >= total; --s)
            atLeast += sum[s];
        ExpectClose(picker["p"], static_cast<double>(atLeast));
    }
}

TEST_F(ExportedHistory, TheBuiltInHistory) {
    // No file of this name is created in the folder, and the program then falls back on its
    // built-in history, as the 618 draws confirm.
    const std::string data = "--data " + test_support::shell_quoted(m_folder / "none.csv");
    std::vector<ExportedDraw> draws = Exported(data);
    ASSERT_EQ(draws.size(), 618u);
    CheckTicket(data, draws, {31, 25, 12, 7, 3});
    CheckTicket(data, draws, {1, 2, 3, 4, 5});
    CheckBacktest(data, draws);
}

TEST_F(ExportedHistory, ALongerHistory) {
    const std::filesystem::path file = m_folder / "long.csv";
    ASSERT_EQ(test_support::run_shell(
                  "python3 " +
                  test_support::shell_quoted(std::string(PELK_SOURCE_DIR) + "/tools/make_long_history.py") +
                  " 1200 " + test_support::shell_quoted(file))
                  .status,
              0);
    const std::string data = "--data " + test_support::shell_quoted(file);
    std::vector<ExportedDraw> draws = Exported(data);
    ASSERT_EQ(draws.size(), 1200u);
    CheckTicket(data, draws, {6, 13, 20, 27, 34});
    CheckBacktest(data, draws);
}

TEST_F(ExportedHistory, ShorterHistories) {
    // 208 draws leave none to test; 209 one.
    for (int lines : {209, 210}) {
        SCOPED_TRACE(lines - 1);
        // The header counts as a line, so 209 lines hold 208 draws.
        const std::string data = DataFile("short.csv", Head(BuiltInText(), lines));
        std::vector<ExportedDraw> draws = Exported(data);
        ASSERT_EQ(static_cast<int>(draws.size()), lines - 1);
        CheckTicket(data, draws, {5, 10, 15, 20, 25});
        CheckBacktest(data, draws);
    }
}

TEST_F(ExportedHistory, PicksThatMatchFarBeyondChance) {
    // After 208 built-in draws the 208th is drawn again 22 times: the repeat picker matches all five each
    // time, p = (1/324632)^22, about 1e-121, and the ticket of that draw has more 3+ draws than the text
    // lists.
    std::string text = Head(BuiltInText(), 231);
    std::vector<ExportedDraw> draws = ReadExport(text);
    std::ostringstream repeated;
    repeated << "date,n1,n2,n3,n4,n5\n";
    for (std::size_t d = 0; d < draws.size(); ++d) {
        // Draws after the 208th take its numbers but keep their own dates. The 231 lines hold 230
        // draws, which leaves 230 - 208 = 22 to test.
        const Numbers& numbers = draws[std::min<std::size_t>(d, 207)].numbers;
        repeated << draws[d].date;
        for (int n : numbers)
            repeated << "," << n;
        repeated << "\n";
    }
    const std::string data = DataFile("repeated.csv", repeated.str());
    std::vector<ExportedDraw> exported = Exported(data);
    CheckTicket(data, exported, exported[207].numbers);
    CheckBacktest(data, exported);
    Json backtest = Json::parse(Run(data + " --backtest --json").out);
    EXPECT_EQ(backtest["pickers"][5]["matches"], Json({0, 0, 0, 0, 0, 22}));
    EXPECT_LT(backtest["pickers"][5]["p"].get<double>(), 1e-120);
}

} // namespace
