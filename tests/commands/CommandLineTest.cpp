#include "commands/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

CommandLineResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "pelk-analyzer");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, GoodCommandLines) {
    EXPECT_EQ(Parse({}).options.mode, RunMode::Desktop);
    EXPECT_EQ(Parse({"--help"}).options.mode, RunMode::Help);
    EXPECT_EQ(Parse({"--version"}).options.mode, RunMode::Version);

    CommandLineResult headless =
        Parse({"--headless", "--script", "-", "--data", "d.csv", "--time-of-day", "13:05:09.42"});
    ASSERT_EQ(headless.error, "");
    EXPECT_EQ(headless.options.mode, RunMode::Headless);
    EXPECT_EQ(headless.options.script, "-");
    EXPECT_EQ(headless.options.dataFile, "d.csv");
    ASSERT_TRUE(headless.options.timeOfDay);
    EXPECT_EQ(headless.options.timeOfDay->hours, 13);
    EXPECT_EQ(headless.options.timeOfDay->centiseconds, 42);

    CommandLineResult exported = Parse({"--export", "out.csv"});
    EXPECT_EQ(exported.options.mode, RunMode::Export);
    EXPECT_EQ(exported.options.csvFile, "out.csv");
    EXPECT_EQ(Parse({"--scale", "3"}).options.scale, 3);
    EXPECT_EQ(Parse({}).options.simulateSeed, std::nullopt);
    EXPECT_EQ(Parse({"--simulate", "0"}).options.simulateSeed, 0u);
    EXPECT_EQ(Parse({"--simulate", "4294967295", "--export", "o.csv"}).options.simulateSeed, 4294967295u);

    CommandLineResult stats = Parse({"--json", "--data", "d.csv", "--stats"});
    ASSERT_EQ(stats.error, "");
    EXPECT_EQ(stats.options.mode, RunMode::Stats);
    EXPECT_TRUE(stats.options.json);
    EXPECT_FALSE(Parse({"--stats"}).options.json);

    CommandLineResult check = Parse({"--check", "31,25, 12 ,7,3", "--json"});
    ASSERT_EQ(check.error, "");
    EXPECT_EQ(check.options.mode, RunMode::Check);
    EXPECT_EQ(check.options.ticket, (Ticket{3, 7, 12, 25, 31}));
    EXPECT_TRUE(check.options.json);
    // Unquoted, "--check 3, 7, 12, 25, 31" is five arguments.
    CommandLineResult spaced = Parse({"--check", "3,", "7,", "12,", "25,", "31", "--data", "d.csv"});
    ASSERT_EQ(spaced.error, "");
    EXPECT_EQ(spaced.options.ticket, (Ticket{3, 7, 12, 25, 31}));
    EXPECT_EQ(spaced.options.dataFile, "d.csv");

    EXPECT_EQ(Parse({"--backtest", "--simulate", "3"}).options.mode, RunMode::Backtest);
    EXPECT_TRUE(Parse({"--backtest", "--json"}).options.json);
}

TEST(CommandLine, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (try --help)"},
        {{"draws.csv"}, "unknown option 'draws.csv' (try --help)"},
        {{"--export"}, "--export needs a value"},
        {{"--scale", "0"}, "--scale needs a whole number from 1 to 16, not '0'"},
        {{"--scale", "2x"}, "--scale needs a whole number from 1 to 16, not '2x'"},
        {{"--time-of-day", "25:00:00.00"}, "--time-of-day needs HH:MM:SS.CC, not '25:00:00.00'"},
        {{"--time-of-day", "12:00:00"}, "--time-of-day needs HH:MM:SS.CC, not '12:00:00'"},
        {{"--headless"}, "--headless needs --script FILE (or - for standard input)"},
        {{"--script", "s.txt"}, "--script is only for --headless runs"},
        {{"--export", "a.csv", "--import", "b.csv"},
         "choose one of --headless, --export, --import, --stats, --check and --backtest"},
        {{"--stats", "--export", "a.csv"},
         "choose one of --headless, --export, --import, --stats, --check and --backtest"},
        {{"--backtest", "--check", "1,2,3,4,5"},
         "choose one of --headless, --export, --import, --stats, --check and --backtest"},
        {{"--json"}, "--json is only for --stats, --check and --backtest"},
        {{"--export", "a.csv", "--json"}, "--json is only for --stats, --check and --backtest"},
        {{"--check"}, "--check needs five numbers, e.g. --check 3,7,12,25,31"},
        {{"--check", "36,1,2,3,4"}, "36 is not a number from 1 to 35"},
        {{"--check", "7,7,1,2,3"}, "7 appears twice"},
        {{"--check", "1,2,3,4"}, "five numbers wanted, 4 given"},
        {{"--check", "1,", "2,", "3,", "4", "5"}, "five numbers wanted, 4 given"},
        {{"--simulate", "4294967296"},
         "--simulate needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--simulate", "-1"}, "--simulate needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--simulate", "7x"}, "--simulate needs a whole number from 0 to 4294967295, not '7x'"},
        {{"--simulate", "7", "--import", "b.csv"},
         "--import cannot be used with --simulate: simulated draws are never saved"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.args).error, c.error);
}

} // namespace
