/*
 * Checks how ParseCommandLine turns an argument list into a CommandLine or a reason for refusing
 * it, without starting the program. Parse puts a program name before the words a test gives and
 * hands them over; ErrorOf turns the result into text that one comparison can check. Tests of
 * accepted command lines look at the mode and the values picked out, those of refused ones at the
 * whole message. The tests share no state, so their order does not matter.
 */
#include "commands/CommandLine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

base::Result<CommandLine> Parse(std::vector<const char*> args) {
    // Takes the place of argv[0], as in main; the tests list only what follows the program's name.
    // The vector is a copy, so the insertion does not reach a caller's table of cases.
    args.insert(args.begin(), "pelk-analyzer");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// What is wrong with a command line, empty when it is good.
std::string ErrorOf(const base::Result<CommandLine>& parsed) {
    // The error is read only on the failed side. Comparing this text with "" makes a failing test
    // print the reason.
    return parsed ? std::string() : parsed.error().reason;
}

TEST(CommandLine, GoodCommandLines) {
    EXPECT_EQ(Parse({})->mode, RunMode::Desktop);
    EXPECT_EQ(Parse({"--help"})->mode, RunMode::Help);
    EXPECT_EQ(Parse({"--version"})->mode, RunMode::Version);

    base::Result<CommandLine> headless =
        Parse({"--headless", "--script", "-", "--data", "d.csv", "--time-of-day", "13:05:09.42"});
    // ASSERT stops the test here, since the lines below look inside the result, which holds a
    // CommandLine only on success.
    ASSERT_EQ(ErrorOf(headless), "");
    EXPECT_EQ(headless->mode, RunMode::Headless);
    EXPECT_EQ(headless->script, "-");
    EXPECT_EQ(headless->dataFile, "d.csv");
    ASSERT_TRUE(headless->timeOfDay);
    EXPECT_EQ(headless->timeOfDay->hours, 13);
    EXPECT_EQ(headless->timeOfDay->centiseconds, 42);

    base::Result<CommandLine> exported = Parse({"--export", "out.csv"});
    EXPECT_EQ(exported->mode, RunMode::Export);
    EXPECT_EQ(exported->csvFile, "out.csv");
    EXPECT_EQ(Parse({"--scale", "3"})->scale, 3);
    // No seed and seed 0 are different things: without --simulate the optional is empty, with "0"
    // it holds 0.
    EXPECT_EQ(Parse({})->simulateSeed, std::nullopt);
    EXPECT_EQ(Parse({"--simulate", "0"})->simulateSeed, 0u);
    // The largest seed, 2^32 - 1; 4294967296, one more, is among the refused values below.
    // --simulate chooses no mode, so --export still decides it.
    EXPECT_EQ(Parse({"--simulate", "4294967295", "--export", "o.csv"})->simulateSeed, 4294967295u);

    // --json comes before the --stats it applies to, so the order of the options must not matter.
    base::Result<CommandLine> stats = Parse({"--json", "--data", "d.csv", "--stats"});
    ASSERT_EQ(ErrorOf(stats), "");
    EXPECT_EQ(stats->mode, RunMode::Stats);
    EXPECT_TRUE(stats->json);
    EXPECT_FALSE(Parse({"--stats"})->json);

    // The ticket is kept as the text given, spaces included; this result holds no parsed numbers.
    base::Result<CommandLine> check = Parse({"--check", "31,25, 12 ,7,3", "--json"});
    ASSERT_EQ(ErrorOf(check), "");
    EXPECT_EQ(check->mode, RunMode::Check);
    EXPECT_EQ(check->ticket, "31,25, 12 ,7,3");
    EXPECT_TRUE(check->json);
    EXPECT_EQ(Parse({"--backtest", "--simulate", "3"})->mode, RunMode::Backtest);

    // The pool keeps its order and its spaces, as the ticket does. 0.5 is exact in binary, so the
    // seconds can be compared with plain equality.
    base::Result<CommandLine> wheel =
        Parse({"--guarantee", "3if4", "--wheel", "9,1, 5,7,3,2", "--json", "--seconds=0.5"});
    ASSERT_EQ(ErrorOf(wheel), "");
    EXPECT_EQ(wheel->mode, RunMode::Wheel);
    EXPECT_EQ(wheel->wheelPool, "9,1, 5,7,3,2");
    EXPECT_EQ(wheel->guarantee, "3if4");
    EXPECT_TRUE(wheel->json);
    EXPECT_EQ(wheel->wheelSeconds, 0.5);
    // 5.0 is the value when --seconds is not given.
    EXPECT_EQ(Parse({"--wheel", "1,2,3,4,5,6", "--guarantee", "2if2"})->wheelSeconds, 5.0);
    // The pool is put together like a ticket: "1,", "2," and "3,4,5," end in a comma and each
    // takes the next word, and "6" ends it.
    EXPECT_EQ(Parse({"--wheel", "1,", "2,", "3,4,5,", "6"})->wheelPool, "1,2,3,4,5,6");
}

// Unquoted, "--check 3, 7, 12, 25, 31" is five arguments; they are one ticket again, and what follows them
// is read as usual.
TEST(CommandLine, ATicketSpreadOverArguments) {
    // "3,", "7,", "12," and "25," each end in a comma and take the next word; "31" does not, so
    // --data is an option again and not part of the ticket.
    base::Result<CommandLine> spaced = Parse({"--check", "3,", "7,", "12,", "25,", "31", "--data", "d.csv"});
    ASSERT_EQ(ErrorOf(spaced), "");
    EXPECT_EQ(spaced->ticket, "3,7,12,25,31");
    EXPECT_EQ(spaced->dataFile, "d.csv");
    // The joining also starts from a value given after '='.
    EXPECT_EQ(Parse({"--check=3,", "7,", "12,25,31"})->ticket, "3,7,12,25,31");
    // Only the words after a comma belong to the ticket.
    EXPECT_EQ(ErrorOf(Parse({"--check", "3,7,12,25,31", "x.csv"})),
              "unexpected argument 'x.csv' (try --help)");
    // An ordinary value ending in a comma takes no further word: the file is "a," and "b" is left
    // over.
    EXPECT_EQ(ErrorOf(Parse({"--data", "a,", "b"})), "unexpected argument 'b' (try --help)");
}

// As GNU programs take them: short forms of help and version, values after '=', a long name shortened as far
// as it stays one name's, and "--" ending the options.
TEST(CommandLine, GnuForms) {
    struct Case {
        std::vector<const char*> args;
        RunMode mode;
    };
    // Help wins over a mode and over version, whether in separate words or in one group such as
    // "-hV". "--sta" fits only --stats, while the shorter "--s" is refused as ambiguous in the
    // table of bad command lines.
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
        base::Result<CommandLine> parsed = Parse(c.args);
        EXPECT_EQ(ErrorOf(parsed), "") << c.args.front();
        EXPECT_EQ(parsed->mode, c.mode) << c.args.front();
    }
    // Only the first '=' divides name from value, so "--data=d=1.csv" gives the file "d=1.csv".
    base::Result<CommandLine> equals =
        Parse({"--data=d=1.csv", "--scale=4", "--simulate=9", "--time-of-day=01:02:03.04", "--export=e.csv"});
    ASSERT_EQ(ErrorOf(equals), "");
    EXPECT_EQ(equals->dataFile, "d=1.csv");
    EXPECT_EQ(equals->scale, 4);
    EXPECT_EQ(equals->simulateSeed, 9u);
    EXPECT_EQ(equals->timeOfDay->seconds, 3);
    EXPECT_EQ(equals->csvFile, "e.csv");
    // A value that starts with a dash is still the option's value.
    EXPECT_EQ(Parse({"--data", "-", "--stats"})->dataFile, "-");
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
        base::Result<CommandLine> parsed = Parse(args);
        EXPECT_EQ(ErrorOf(parsed), "") << args.front() << " " << args[1];
    }
    // --script alone does not choose the headless mode, although --headless alone is refused for
    // want of a script.
    EXPECT_EQ(Parse({"--script", "s.txt"})->mode, RunMode::Desktop);
    EXPECT_EQ(Parse({"--stats", "--scale", "2"})->mode, RunMode::Stats);
}

TEST(CommandLine, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // The messages are compared whole, so a new option or mode that changes a list in them must be
    // added here too. Some cases sit on an edge: "--data" with an empty value counts as having
    // none, "--stats" twice is refused like two different modes, and "--json" after "--" is a
    // plain argument. "nan" needs its own case because every ordered comparison with it is false,
    // so a test for too small or too large would let it through.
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
        EXPECT_EQ(ErrorOf(Parse(c.args)), c.error) << c.args.front();
}

} // namespace
