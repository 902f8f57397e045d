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
    EXPECT_EQ(check.options.ticket, "31,25, 12 ,7,3");
    EXPECT_TRUE(check.options.json);
    EXPECT_EQ(Parse({"--backtest", "--simulate", "3"}).options.mode, RunMode::Backtest);

    CommandLineResult wheel =
        Parse({"--guarantee", "3if4", "--wheel", "9,1, 5,7,3,2", "--json", "--seconds=0.5"});
    ASSERT_EQ(wheel.error, "");
    EXPECT_EQ(wheel.options.mode, RunMode::Wheel);
    EXPECT_EQ(wheel.options.wheelPool, "9,1, 5,7,3,2");
    EXPECT_EQ(wheel.options.guarantee, "3if4");
    EXPECT_TRUE(wheel.options.json);
    EXPECT_EQ(wheel.options.wheelSeconds, 0.5);
    EXPECT_EQ(Parse({"--wheel", "1,2,3,4,5,6", "--guarantee", "2if2"}).options.wheelSeconds, 5.0);
    EXPECT_EQ(Parse({"--wheel", "1,", "2,", "3,4,5,", "6"}).options.wheelPool, "1,2,3,4,5,6");
}

// Unquoted, "--check 3, 7, 12, 25, 31" is five arguments; they are one ticket again, and what follows them
// is read as usual.
TEST(CommandLine, ATicketSpreadOverArguments) {
    CommandLineResult spaced = Parse({"--check", "3,", "7,", "12,", "25,", "31", "--data", "d.csv"});
    ASSERT_EQ(spaced.error, "");
    EXPECT_EQ(spaced.options.ticket, "3,7,12,25,31");
    EXPECT_EQ(spaced.options.dataFile, "d.csv");
    EXPECT_EQ(Parse({"--check=3,", "7,", "12,25,31"}).options.ticket, "3,7,12,25,31");
    // Only the words after a comma belong to the ticket.
    EXPECT_EQ(Parse({"--check", "3,7,12,25,31", "x.csv"}).error, "unexpected argument 'x.csv' (try --help)");
    EXPECT_EQ(Parse({"--data", "a,", "b"}).error, "unexpected argument 'b' (try --help)");
}

// As GNU programs take them: short forms of help and version, values after '=', a long name shortened as far
// as it stays one name's, and "--" ending the options.
TEST(CommandLine, GnuForms) {
    struct Case {
        std::vector<const char*> args;
        RunMode mode;
    };
    const Case modes[] = {
        {{"-h"}, RunMode::Help},
        {{"-V"}, RunMode::Version},
        {{"--stats", "-h"}, RunMode::Help},
        {{"-hV"}, RunMode::Help},
        {{"--sta"}, RunMode::Stats},
        {{"--stats", "--"}, RunMode::Stats},
        {{"--export=o.csv"}, RunMode::Export},
        {{"--headless", "--script=-"}, RunMode::Headless},
    };
    for (const Case& c : modes) {
        CommandLineResult parsed = Parse(c.args);
        EXPECT_EQ(parsed.error, "") << c.args.front();
        EXPECT_EQ(parsed.options.mode, c.mode) << c.args.front();
    }
    CommandLineResult equals =
        Parse({"--data=d=1.csv", "--scale=4", "--simulate=9", "--time-of-day=01:02:03.04", "--export=e.csv"});
    ASSERT_EQ(equals.error, "");
    EXPECT_EQ(equals.options.dataFile, "d=1.csv");
    EXPECT_EQ(equals.options.scale, 4);
    EXPECT_EQ(equals.options.simulateSeed, 9u);
    EXPECT_EQ(equals.options.timeOfDay->seconds, 3);
    EXPECT_EQ(equals.options.csvFile, "e.csv");
    // A value that starts with a dash is still the option's value.
    EXPECT_EQ(Parse({"--data", "-", "--stats"}).options.dataFile, "-");
}

// What does not apply to what runs is ignored: the report has no window to zoom, the window no JSON.
TEST(CommandLine, OptionsThatDoNotApplyAreIgnored) {
    const std::vector<std::vector<const char*>> cases = {
        {"--stats", "--scale", "2"},
        {"--stats", "--time-of-day", "12:00:00.00", "--script", "s.txt"},
        {"--export", "o.csv", "--json", "--scale=3"},
        {"--import", "i.csv", "--time-of-day", "12:00:00.00"},
        {"--json"},
        {"--script", "s.txt"},
    };
    for (const auto& args : cases) {
        CommandLineResult parsed = Parse(args);
        EXPECT_EQ(parsed.error, "") << args.front() << " " << args[1];
    }
    EXPECT_EQ(Parse({"--script", "s.txt"}).options.mode, RunMode::Desktop);
    EXPECT_EQ(Parse({"--stats", "--scale", "2"}).options.mode, RunMode::Stats);
}

TEST(CommandLine, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate' (try --help)"},
        {{"-x"}, "unknown option '-x' (try --help)"},
        {{"--frob=1"}, "unknown option '--frob=1' (try --help)"},
        {{"draws.csv"}, "unexpected argument 'draws.csv' (try --help)"},
        {{"--stats", "--", "--json"}, "unexpected argument '--json' (try --help)"},
        {{"--s"}, "option '--s' is ambiguous: --stats, --script, --scale, --simulate, --seconds"},
        {{"--h"}, "option '--h' is ambiguous: --help, --headless"},
        {{"--export"}, "--export needs a value"},
        {{"--export="}, "--export needs a value"},
        {{"--data", ""}, "--data needs a value"},
        {{"--stats=yes"}, "--stats takes no value"},
        {{"--scale=0"}, "--scale needs a whole number from 1 to 16, not '0'"},
        {{"--scale", "0"}, "--scale needs a whole number from 1 to 16, not '0'"},
        {{"--scale", "2x"}, "--scale needs a whole number from 1 to 16, not '2x'"},
        {{"--time-of-day", "25:00:00.00"}, "--time-of-day needs HH:MM:SS.CC, not '25:00:00.00'"},
        {{"--time-of-day", "12:00:00"}, "--time-of-day needs HH:MM:SS.CC, not '12:00:00'"},
        {{"--headless"}, "--headless needs --script FILE (or - for standard input)"},
        {{"--export", "a.csv", "--import", "b.csv"},
         "choose one of --headless, --export, --import, --stats, --check, --backtest and --wheel"},
        {{"--stats", "--export", "a.csv"},
         "choose one of --headless, --export, --import, --stats, --check, --backtest and --wheel"},
        {{"--stats", "--stats"},
         "choose one of --headless, --export, --import, --stats, --check, --backtest and --wheel"},
        {{"--backtest", "--check", "1,2,3,4,5"},
         "choose one of --headless, --export, --import, --stats, --check, --backtest and --wheel"},
        {{"--check"}, "--check needs a value"},
        {{"--headless", "--script", "-", "--stats"},
         "choose one of --headless, --export, --import, --stats, --check, --backtest and --wheel"},
        {{"--simulate", "4294967296"},
         "--simulate needs a whole number from 0 to 4294967295, not '4294967296'"},
        {{"--simulate", "-1"}, "--simulate needs a whole number from 0 to 4294967295, not '-1'"},
        {{"--simulate", "7x"}, "--simulate needs a whole number from 0 to 4294967295, not '7x'"},
        {{"--simulate", "7", "--import", "b.csv"},
         "--import cannot be used with --simulate: simulated draws are never saved"},
        {{"--wheel"}, "--wheel needs a value"},
        {{"--wheel", "1,2,3,4,5,6", "--guarantee"}, "--guarantee needs a value"},
        {{"--wheel", "1,2,3,4,5,6", "--stats"},
         "choose one of --headless, --export, --import, --stats, --check, --backtest and --wheel"},
        {{"--seconds", "0"}, "--seconds needs a number of seconds from 0.01 to 3600, not '0'"},
        {{"--seconds", "nan"}, "--seconds needs a number of seconds from 0.01 to 3600, not 'nan'"},
        {{"--seconds", "5s"}, "--seconds needs a number of seconds from 0.01 to 3600, not '5s'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.args).error, c.error) << c.args.front();
}

} // namespace
