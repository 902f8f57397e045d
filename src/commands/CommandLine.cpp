/*
 * Turns the program's arguments into a CommandLine, or into one line saying what is wrong with
 * them. A single table, OptionRules, drives it: ParseCommandLine builds getopt_long's options from
 * the table, maps each code that comes back to its rule, and lets the rule's take function parse
 * and store the value. Error texts draw their option names from the same table. Checks that span
 * several options come after the loop, once everything is read. HistoryFileOf later turns the
 * finished options into the path of the history file.
 */
#include "commands/CommandLine.h"

#include "Version.h"
#include "data/HistorySource.h"
#include "platform/UserFolders.h"
#include "platform/Utf8Path.h"

#include <charconv>
#include <cstdlib>
#include <getopt.h>
#include <string_view>
#include <vector>

namespace {

// from_chars stops at the first character that is no digit, so its end must be the end of the
// text: "16" gives 16, while "16x" stops at the x and is refused.
std::optional<int> ParseInteger(std::string_view text, int low, int high) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

// The unsigned type sets the range by itself: from_chars reports 4294967296 as out of range and
// takes no minus sign.
std::optional<std::uint32_t> ParseSeed(std::string_view text) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Checking length and separators first keeps every substr inside the text: "09:05:30.25" gives 9,
// 5, 30 and 25, while "9:05:30.25" has ten characters and is refused.
std::optional<platform::TimeOfDay> ParseTimeOfDay(std::string_view text) {
    // HH:MM:SS.CC
    if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.')
        return std::nullopt;
    auto hours = ParseInteger(text.substr(0, 2), 0, 23);
    auto minutes = ParseInteger(text.substr(3, 2), 0, 59);
    auto seconds = ParseInteger(text.substr(6, 2), 0, 59);
    auto centiseconds = ParseInteger(text.substr(9, 2), 0, 99);
    if (!hours || !minutes || !seconds || !centiseconds)
        return std::nullopt;
    return platform::TimeOfDay{*hours, *minutes, *seconds, *centiseconds};
}

// A number of seconds for the wheel's search, decimals allowed.
std::optional<double> ParseSeconds(std::string_view text) {
    std::string digits(text);
    char* end = nullptr;
    double value = std::strtod(digits.c_str(), &end);
    // The negated range also refuses "nan", which strtod accepts and which fails every comparison.
    // Empty text leaves 0 and falls to the lower bound.
    if (end != digits.c_str() + digits.size() || !(value >= 0.01 && value <= 3600))
        return std::nullopt;
    return value;
}

// One option of the command line. An option that `runs` something chooses what the program does; the others
// only shape it, and are ignored where they do not apply.
struct OptionRule {
    const char* name;  // the long name, after "--"
    char shortName;    // 0: none
    const char* value; // what the option's value must be, as in "--scale needs a whole number"; null: none
    std::optional<RunMode> runs;
    // Takes the option's value into the command line; false when it is not one the option takes.
    bool (*take)(CommandLine& options, std::string_view value);
};

bool TakeNothing(CommandLine&, std::string_view) {
    return true;
}

bool TakeCsvFile(CommandLine& options, std::string_view value) {
    options.csvFile = platform::path_from_utf8(value);
    return true;
}

// Stores a parsed value and tells whether there was one; on nothing the field keeps what it held,
// and the false goes back through take to ParseCommandLine, which words the error.
template <typename Field, typename Parsed> bool Assign(Field& field, const std::optional<Parsed>& parsed) {
    if (parsed)
        field = *parsed;
    return parsed.has_value();
}

// A rule's place here is its getopt_long code, counted from FirstRuleCode: help is 256, version
// 257, headless 258. A rule whose value is null must have a take that returns true, because the
// message for a refused value appends that text.
const OptionRule OptionRules[] = {
    {"help", 'h', nullptr, RunMode::Help, TakeNothing},
    {"version", 'V', nullptr, RunMode::Version, TakeNothing},
    {"headless", 0, nullptr, RunMode::Headless, TakeNothing},
    {"export", 0, "a file", RunMode::Export, TakeCsvFile},
    {"import", 0, "a file", RunMode::Import, TakeCsvFile},
    {"stats", 0, nullptr, RunMode::Stats, TakeNothing},
    {"check", 0, "five numbers", RunMode::Check,
     [](CommandLine& options, std::string_view value) {
         // A filled optional cannot fail in Assign, so the ticket is stored as given and its
         // numbers are checked later, by RunCheck.
         return Assign(options.ticket, std::optional(value));
     }},
    {"backtest", 0, nullptr, RunMode::Backtest, TakeNothing},
    {"wheel", 0, "numbers", RunMode::Wheel,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.wheelPool, std::optional(value));
     }},
    {"script", 0, "a file", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.script, std::optional(platform::path_from_utf8(value)));
     }},
    {"json", 0, nullptr, std::nullopt,
     [](CommandLine& options, std::string_view) { return options.json = true; }},
    {"data", 0, "a file", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.dataFile, std::optional(platform::path_from_utf8(value)));
     }},
    {"scale", 0, "a whole number from 1 to 16", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         // 0 is refused, so in CommandLine it can only mean that no scale was asked for.
         return Assign(options.scale, ParseInteger(value, 1, 16));
     }},
    {"time-of-day", 0, "HH:MM:SS.CC", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.timeOfDay, ParseTimeOfDay(value));
     }},
    {"simulate", 0, "a whole number from 0 to 4294967295", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.simulateSeed, ParseSeed(value));
     }},
    {"guarantee", 0, "TifM", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.guarantee, std::optional(value));
     }},
    {"seconds", 0, "a number of seconds from 0.01 to 3600", std::nullopt,
     [](CommandLine& options, std::string_view value) {
         return Assign(options.wheelSeconds, ParseSeconds(value));
     }},
};

// getopt_long tells an option by its place in OptionRules, above every character a short option can be.
constexpr int FirstRuleCode = 256;

// Long options are indexed directly, 258 giving row 2; a short one arrives as its character and is
// searched for. Code 0 finds nothing, and ParseCommandLine relies on that null to tell an unknown
// option.
const OptionRule* RuleOfCode(int code) {
    if (code >= FirstRuleCode && code < FirstRuleCode + static_cast<int>(std::size(OptionRules)))
        return &OptionRules[code - FirstRuleCode];
    for (const OptionRule& rule : OptionRules)
        if (rule.shortName && rule.shortName == code)
            return &rule;
    return nullptr;
}

std::string Spelled(const OptionRule& rule) {
    return std::string("--") + rule.name;
}

// Only one of these may be on a command line; help and version end the reading wherever they stand.
bool RunsSomethingElse(const OptionRule& rule) {
    return rule.runs && *rule.runs != RunMode::Help && *rule.runs != RunMode::Version;
}

std::string ChooseOneError() {
    std::vector<std::string> names;
    for (const OptionRule& rule : OptionRules)
        if (RunsSomethingElse(rule))
            names.push_back(Spelled(rule));
    std::string text = "choose one of ";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// An option getopt_long did not take: unknown, or the start of several options' names.
std::string UnknownOptionError(std::string_view argument) {
    if (argument.starts_with("--")) {
        // Without an '=' find gives npos, and npos - 2 still exceeds the text, so substr takes all
        // the rest; for "--sc=2" the length is 4 - 2, which leaves "sc".
        std::string_view start = argument.substr(2, argument.find('=') - 2);
        std::string matches;
        int count = 0;
        for (const OptionRule& rule : OptionRules)
            if (std::string_view(rule.name).starts_with(start)) {
                matches += (count++ ? ", " : "") + Spelled(rule);
            }
        // A single match would have been taken by getopt_long as an abbreviation, so only two or
        // more mean an ambiguous start: "--sc" fits --script and --scale.
        if (count > 1)
            return "option '" + std::string(argument) + "' is ambiguous: " + matches;
    }
    return "unknown option '" + std::string(argument) + "' (try --help)";
}

// getopt_long refuses a known option for a value left out or for one not wanted, as in "--json=1";
// whether the rule has a value tells which.
std::string MisusedOptionError(const OptionRule& rule) {
    return Spelled(rule) + (rule.value ? " needs a value" : " takes no value");
}

// "--check 3, 7, 12, 25, 31" reaches the program as five arguments: they are made one ticket again, and so
// are the numbers of a pool after --wheel.
std::vector<std::string> TicketJoined(std::vector<std::string> words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const bool joined = words[i].starts_with("--check=") || words[i].starts_with("--wheel=");
        if (words[i] != "--check" && words[i] != "--wheel" && !joined)
            continue;
        const std::size_t ticket = joined ? i : i + 1;
        // A trailing comma says that more numbers follow, so "3," "7," "12" grow into "3,7,12" and
        // the joining ends. A word that starts with '-' is not taken in, which leaves the --json
        // of "--check 3, --json" an option.
        while (ticket + 1 < words.size() && words[ticket].ends_with(',') &&
               !words[ticket + 1].starts_with("-")) {
            words[ticket] += words[ticket + 1];
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(ticket) + 1);
        }
    }
    return words;
}

} // namespace

base::Result<CommandLine> ParseCommandLine(int argc, const char* const* argv) {
    CommandLine options;
    auto fail = [](std::string error) { return base::Result<CommandLine>(base::Failure{std::move(error)}); };

    std::vector<option> longOptions;
    std::string shortOptions = "+:"; // no reordering of the arguments; ':' for a missing value
    for (const OptionRule& rule : OptionRules) {
        longOptions.push_back({rule.name, rule.value ? required_argument : no_argument, nullptr,
                               FirstRuleCode + static_cast<int>(&rule - OptionRules)});
        if (rule.shortName)
            shortOptions += rule.shortName;
    }
    longOptions.push_back({nullptr, 0, nullptr, 0});
    // getopt_long takes the arguments as writable strings.
    std::vector<std::string> words = TicketJoined({argv, argv + argc});
    const int wordCount = static_cast<int>(words.size());
    std::vector<char*> args;
    // These pointers, and each optarg taken from them, lead into words, so words must not change
    // until the loop is done.
    for (std::string& word : words)
        args.push_back(word.data());
    args.push_back(nullptr);

    // getopt_long keeps its place in globals: 0 starts it afresh, and its own messages are not wanted.
    optind = 0;
    opterr = 0;
    int runCount = 0;
    for (;;) {
        // Because of the '+' in shortOptions, -1 comes at the first argument that is no option as
        // well as at the end.
        int code = getopt_long(wordCount, args.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (code == -1)
            break;
        // On a refusal optopt holds the code of the option concerned; it is 0 for a long name that
        // getopt_long could not settle, which finds no rule.
        const OptionRule* rule = RuleOfCode(code == '?' || code == ':' ? optopt : code);
        // An unknown long option has already been stepped over, so its text is the word before
        // optind; a short one may share its word with others and is named by its letter.
        if (code == '?' && !rule)
            return fail(UnknownOptionError(optopt ? std::string("-") + char(optopt) : words[optind - 1]));
        if (code == '?' || code == ':')
            return fail(MisusedOptionError(*rule));
        std::string_view value = optarg ? optarg : "";
        // "--scale=" hands over an empty value, which counts as a missing one, so no take function
        // that expects a value sees an empty one.
        if (rule->value && value.empty())
            return fail(MisusedOptionError(*rule));
        // Returns at once, so what follows is not read and the checks below do not apply: "--help
        // --bogus" shows the help, "--bogus --help" is an error.
        if (rule->runs == RunMode::Help || rule->runs == RunMode::Version) {
            options.mode = *rule->runs;
            return options;
        }
        // The last such option sets the mode, but a count above one is refused after the loop, the
        // same option given twice included.
        if (rule->runs) {
            options.mode = *rule->runs;
            ++runCount;
        }
        if (!rule->take(options, value))
            return fail(Spelled(*rule) + " needs " + rule->value + ", not '" + std::string(value) + "'");
    }
    if (optind < wordCount)
        return fail("unexpected argument '" + words[optind] + "' (try --help)");
    if (runCount > 1)
        return fail(ChooseOneError());
    if (options.mode == RunMode::Headless && options.script.empty())
        return fail("--headless needs --script FILE (or - for standard input)");
    // Tests whether a seed was given, not its value, so seed 0 counts as well.
    if (options.simulateSeed && options.mode == RunMode::Import)
        return fail("--import cannot be used with --simulate: simulated draws are never saved");
    return options;
}

// Apart from the default history file, this is fixed text: an option added to OptionRules does not
// show up here until it is written in by hand.
std::string UsageText() {
    return "Usage: pelk-analyzer [OPTION]...\n"
           "Analyze the draws of the 5-of-35 'Pelk' lottery since 28 March 1991.\n"
           "\n"
           "  (no option)               open the analyzer in a window\n"
           "  --headless --script FILE  run a script of user actions without a display\n"
           "                            (FILE - reads standard input)\n"
           "  --export FILE.csv         write the draw history to FILE.csv and exit\n"
           "                            (FILE.csv - writes standard output)\n"
           "  --import FILE.csv         check FILE.csv and make it the draw history\n"
           "                            (FILE.csv - reads standard input)\n"
           "  --stats [--json]          report what chance alone would show in the history\n"
           "                            (as one JSON object with --json) and exit\n"
           "  --check A,B,C,D,E [--json]\n"
           "                            how the ticket A..E would have matched every draw,\n"
           "                            against the odds, and exit\n"
           "  --backtest [--json]       test six ways of picking numbers on every draw, each\n"
           "                            from the draws before it, against chance, and exit\n"
           "  --wheel N1,...,Nv --guarantee TifM [--json] [--seconds S]\n"
           "                            tickets over a pool of 6 to 20 numbers such that\n"
           "                            whenever M of them are drawn, a ticket holds T of those\n"
           "                            (2 <= T <= M <= 5), as few as a search of S seconds\n"
           "                            finds (default 5), checked, and what they promise\n"
           "  --data FILE               the history file to use (default\n"
           "                            " +
           DefaultHistoryFile(platform::user_data_folder_name()).string() +
           ")\n"
           "  --scale N                 zoom the window by N (default: the largest that fits)\n"
           "  --time-of-day HH:MM:SS.CC fix the clock that seeds the random generator\n"
           "  --simulate SEED           run on fair simulated draws of the same dates instead of\n"
           "                            the history (SEED 0..4294967295); nothing is saved\n"
           "  -h, --help                show this text and exit\n"
           "  -V, --version             show the version and the licence and exit\n"
           "\n"
           "A value may also follow its option after '=', as in --scale=2. Options that do not\n"
           "apply to what runs are ignored.\n"
           "\n"
           "Without a history file the built-in history is used: 618 draws up to 24 February 1997,\n"
           "reconstructed to agree with the original program's figures, not the real results.\n"
           "To use the real draws, write them in the history file's format (see --export) and\n"
           "run pelk-analyzer --import FILE.csv.\n";
}

std::string VersionText() {
    return std::string("pelk-analyzer ") + ProgramVersion +
           "\n"
           "Copyright (C) 2026 The pelk-analyzer developers.\n"
           "License MIT: you may use, copy, change and share it; the LICENSE file that comes with it\n"
           "has the terms. Its font, derived from Liberation Sans Bold, is under the SIL Open Font\n"
           "License 1.1. There is NO WARRANTY, to the extent permitted by law.\n";
}

// With --data the user data folder is not looked up at all, so such a run works even where none is
// known.
base::Result<std::filesystem::path> HistoryFileOf(const CommandLine& options) {
    if (options.dataFile)
        return *options.dataFile;
    auto folder = platform::user_data_folder();
    if (!folder)
        return folder.error();
    return DefaultHistoryFile(*folder);
}
