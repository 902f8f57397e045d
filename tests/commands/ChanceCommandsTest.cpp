// --check and --backtest as a user runs them: what they print, and the one line that a bad ticket gets.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/CapturedRun.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <sstream>

namespace {

using test_support::lines_of;

class ChanceCommands : public ::testing::Test {
  protected:
    // The --data option goes last and is read from m_data at each call, so a test that wants
    // another history assigns m_data before it calls Run.
    test_support::CapturedRun Run(const std::string& arguments) {
        return test_support::run_captured(std::string(PELK_ANALYZER) + " " + arguments + " " + m_data,
                                          m_folder.path());
    }
    // Looks for a whole line, spaces included, so a table row that shifts by one column no longer
    // matches.
    bool Has(const std::string& text, const std::string& line) {
        std::vector<std::string> lines = lines_of(text);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Must be declared before m_data, whose initializer uses it; members are initialized in order
    // of declaration.
    test_support::TempFolder m_folder{"pelk-reports"};
    std::string m_data = "--data " + test_support::shell_quoted(m_folder / "none.csv");
};

TEST_F(ChanceCommands, ABadTicketExitsWithOneLine) {
    // The last case adds --json to show that the error remains one plain line on the error stream,
    // with nothing on standard output.
    const std::pair<const char*, const char*> cases[] = {
        {"36,1,2,3,4", "36 is not a number from 1 to 35"},
        {"7,7,1,2,3", "7 appears twice"},
        {"1,2,3,4", "five numbers wanted, 4 given"},
        {"'1,2,x,4,5' --json", "'x' is not a number from 1 to 35"},
    };
    for (const auto& [ticket, line] : cases) {
        test_support::CapturedRun run = Run(std::string("--check ") + ticket);
        EXPECT_EQ(run.status, 2) << ticket;
        EXPECT_EQ(run.err, "pelk-analyzer: " + std::string(line) + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// Takes ordered_json because it keeps the keys in the order of the text; plain nlohmann::json
// would sort them and hide a changed order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

TEST_F(ChanceCommands, JsonKeysInTheirOrder) {
    using Keys_ = std::vector<std::string>;
    auto check = nlohmann::ordered_json::parse(Run("--check 1,2,3,4,5 --json").out);
    EXPECT_EQ(Keys(check),
              (Keys_{"source", "ticket", "draws", "matches", "expected", "range95", "one_in", "three_plus"}));
    EXPECT_EQ(check["source"]["kind"], "builtin");
    EXPECT_EQ(Keys(check["three_plus"][0]), (Keys_{"date", "matched"}));
    auto backtest = nlohmann::ordered_json::parse(Run("--backtest --json --simulate 4").out);
    EXPECT_EQ(Keys(backtest),
              (Keys_{"source", "tested", "first_date", "expected_mean", "range95", "threshold", "pickers"}));
    EXPECT_EQ(backtest["source"]["seed"], 4);
    EXPECT_EQ(Keys(backtest["pickers"][0]), (Keys_{"name", "matches", "total", "mean", "p"}));
}

TEST_F(ChanceCommands, CheckText) {
    test_support::CapturedRun run = Run("--check 31,25,12,7,3");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines = lines_of(run.out);
    EXPECT_EQ(lines.at(0),
              "How the ticket 3, 7, 12, 25, 31 would have matched the 618 draws of the built-in history");
    EXPECT_EQ(lines.at(1), "(reconstructed, not the real results).");
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(lines.at(2).rfind("Its draws were made to agree", 0), 0u) << "the note on the built-in history";
    EXPECT_TRUE(Has(run.out, "Matched  Draws  Expected  95% range  One draw in"));
    // Three matches have the chance 4350 / 324632, so 618 draws expect 8.28 of them, one in 74.63.
    EXPECT_TRUE(Has(run.out, "      3     16      8.28       3-14        74.63"));
    EXPECT_TRUE(Has(run.out, "      5      0      0.00        0-0    324632.00"));
    EXPECT_TRUE(Has(run.out, "The draws with 3 or more matches (16):"));
    EXPECT_TRUE(Has(run.out, "  1997-02-24  7, 12, 31"));
    EXPECT_EQ(lines.back(), "nothing about the next draw.");
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 100u) << line;
}

TEST_F(ChanceCommands, CheckTextListsTheLatest20) {
    // Every draw the same: each of them matches all five.
    std::string history = "date,n1,n2,n3,n4,n5\n";
    // Keeps each built-in date, the first ten characters of its line, and replaces the numbers.
    // The header is skipped because the new one is already written.
    for (const std::string& line : lines_of(
             test_support::read_file(std::filesystem::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv")))
        if (line.rfind("date", 0) != 0)
            history += line.substr(0, 10) + ",1,2,3,4,5\n";
    test_support::write_file(m_folder / "same.csv", history);
    m_data = "--data " + test_support::shell_quoted(m_folder / "same.csv");
    test_support::CapturedRun run = Run("--check 1,2,3,4,5");
    ASSERT_EQ(run.status, 0) << run.err;
    // The expected count is 618 / 324632, about 0.002, which prints as 0.00 although every draw
    // matched all five.
    EXPECT_TRUE(Has(run.out, "      5    618      0.00        0-0    324632.00"));
    EXPECT_TRUE(Has(run.out, "The latest 20 of the 618 draws with 3 or more matches:"));
    EXPECT_TRUE(Has(run.out, "  1997-02-24  1, 2, 3, 4, 5"));
    std::vector<std::string> lines = lines_of(run.out);
    // Only the listed draws begin with two spaces and a year; the rows of the table are indented
    // further. All of the latest 20 fall in years that start with 19, so the prefix counts each of
    // them.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.rfind("  19", 0) == 0; }),
              20)
        << run.out;
    EXPECT_TRUE(Has(run.out, "  1996-12-19  1, 2, 3, 4, 5")) << "the 20th latest";
}

TEST_F(ChanceCommands, BacktestText) {
    test_support::CapturedRun run = Run("--backtest");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Has(
        run.out, "Picker   Picks                                        Per draw     Chance 95%         p  "
                 "3+ matches"));
    // The figures are sums divided by the 618 - 208 = 410 tested draws: 298 / 410 = 0.7268, with a
    // range of 264 to 322 that becomes 0.6439 to 0.7854. The p of 0.3755 is far above the 0.0083
    // named below the table.
    EXPECT_TRUE(Has(run.out,
                    "rising   the five steepest rising trend lines           0.7268  0.6439-0.7854    "
                    "0.3755           7"));
    // The line break is part of the expected text, so this also pins where the paragraph wraps.
    EXPECT_NE(run.out.find("only a p\nbelow 0.05/6 = 0.0083 would be worth a second look."),
              std::string::npos)
        << run.out;
    EXPECT_EQ(
        lines_of(run.out).back(),
        "pelk-analyzer --backtest --simulate SEED shows the same test on draws that chance alone made.");
    for (const std::string& line : lines_of(run.out))
        EXPECT_LE(line.size(), 100u) << line;

    test_support::CapturedRun simulated = Run("--backtest --simulate 7");
    EXPECT_EQ(lines_of(simulated.out)
                  .front()
                  .rfind("Picks against chance in the simulated history (fair draws, seed 7):", 0),
              0u)
        << simulated.out;
}

TEST_F(ChanceCommands, BacktestWithNoDrawToTest) {
    std::string history;
    std::istringstream builtIn(
        test_support::read_file(std::filesystem::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv"));
    std::string line;
    // The header and 208 draws: a full window, but no draw after it to test.
    for (int i = 0; i < 209 && std::getline(builtIn, line); ++i)
        history += line + "\n";
    test_support::write_file(m_folder / "short.csv", history);
    m_data = "--data " + test_support::shell_quoted(m_folder / "short.csv");
    test_support::CapturedRun run = Run("--backtest");
    ASSERT_EQ(run.status, 0) << run.err;
    std::string words = run.out;
    // The message contains the path of the file, whose length moves the line breaks. With newlines
    // turned into spaces, the sentence is found wherever it wraps.
    std::replace(words.begin(), words.end(), '\n', ' ');
    // The file ends with the 208th draw, so the date of the 209th is not in it and the program has
    // to work it out.
    EXPECT_NE(
        words.find("short.csv: there is no draw to test yet. Each picker picks from the 208 draws before a "
                   "draw, so the test starts with the 209th draw, on 1993-03-25."),
        std::string::npos)
        << run.out;
}

} // namespace
