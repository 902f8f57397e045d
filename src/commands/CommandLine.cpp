#include "commands/CommandLine.h"

#include "chance/TicketText.h"
#include "data/HistorySource.h"

#include <charconv>
#include <string_view>
#include <vector>

namespace {

std::optional<int> ParseInteger(std::string_view text, int low, int high) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high)
        return std::nullopt;
    return value;
}

std::optional<std::uint32_t> ParseSeed(std::string_view text) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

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

} // namespace

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLineResult result;
    CommandLine& options = result.options;
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool headless = false;
    bool haveScript = false;
    int faceCount = 0;
    auto fail = [&](std::string error) {
        result.error = std::move(error);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (arg == "--help") {
            options.mode = RunMode::Help;
            return result;
        }
        if (arg == "--version") {
            options.mode = RunMode::Version;
            return result;
        }
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--stats" || arg == "--backtest") {
            options.mode = arg == "--stats" ? RunMode::Stats : RunMode::Backtest;
            ++faceCount;
        } else if (arg == "--check") {
            auto v = value();
            if (!v)
                return fail("--check needs five numbers, e.g. --check 3,7,12,25,31");
            // "--check 3, 7, 12, 25, 31" reaches the program as five arguments.
            std::string ticket(*v);
            while (!ticket.empty() && ticket.back() == ',' && i + 1 < args.size() &&
                   !args[i + 1].starts_with("--"))
                ticket += args[++i];
            TicketReading reading = ParseTicket(ticket);
            if (!reading.error.empty())
                return fail(reading.error);
            options.mode = RunMode::Check;
            options.ticket = reading.ticket;
            ++faceCount;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--script" || arg == "--data" || arg == "--export" || arg == "--import" ||
                   arg == "--scale" || arg == "--time-of-day" || arg == "--simulate") {
            auto v = value();
            if (!v || v->empty())
                return fail(std::string(arg) + " needs a value");
            if (arg == "--script") {
                options.script = std::string(*v);
                haveScript = true;
            } else if (arg == "--data") {
                options.dataFile = std::string(*v);
            } else if (arg == "--export" || arg == "--import") {
                options.mode = arg == "--export" ? RunMode::Export : RunMode::Import;
                options.csvFile = std::string(*v);
                ++faceCount;
            } else if (arg == "--scale") {
                auto scale = ParseInteger(*v, 1, 16);
                if (!scale)
                    return fail("--scale needs a whole number from 1 to 16, not '" + std::string(*v) + "'");
                options.scale = *scale;
            } else if (arg == "--simulate") {
                auto seed = ParseSeed(*v);
                if (!seed)
                    return fail("--simulate needs a whole number from 0 to 4294967295, not '" +
                                std::string(*v) + "'");
                options.simulateSeed = seed;
            } else {
                auto time = ParseTimeOfDay(*v);
                if (!time)
                    return fail("--time-of-day needs HH:MM:SS.CC, not '" + std::string(*v) + "'");
                options.timeOfDay = time;
            }
        } else {
            return fail("unknown option '" + std::string(arg) + "' (try --help)");
        }
    }
    if (headless) {
        if (!haveScript)
            return fail("--headless needs --script FILE (or - for standard input)");
        options.mode = RunMode::Headless;
        ++faceCount;
    } else if (haveScript) {
        return fail("--script is only for --headless runs");
    }
    if (faceCount > 1)
        return fail("choose one of --headless, --export, --import, --stats, --check and --backtest");
    if (options.simulateSeed && options.mode == RunMode::Import)
        return fail("--import cannot be used with --simulate: simulated draws are never saved");
    if (options.json && options.mode != RunMode::Stats && options.mode != RunMode::Check &&
        options.mode != RunMode::Backtest)
        return fail("--json is only for --stats, --check and --backtest");
    return result;
}

std::string UsageText() {
    return "Usage: pelk-analyzer [OPTION]...\n"
           "Analyze the draws of the 5-of-35 'Pelk' lottery since 28 March 1991.\n"
           "\n"
           "  (no option)               open the analyzer in a window\n"
           "  --headless --script FILE  run a script of user actions without a display\n"
           "                            (FILE - reads standard input)\n"
           "  --export FILE.csv         write the draw history to FILE.csv and exit\n"
           "  --import FILE.csv         check FILE.csv and make it the draw history\n"
           "  --stats [--json]          report what chance alone would show in the history\n"
           "                            (as one JSON object with --json) and exit\n"
           "  --check A,B,C,D,E [--json]\n"
           "                            how the ticket A..E would have matched every draw,\n"
           "                            against the odds, and exit\n"
           "  --backtest [--json]       test six ways of picking numbers on every draw from what\n"
           "                            came before it, against chance, and exit\n"
           "  --data FILE               the history file to use (default\n"
           "                            $XDG_DATA_HOME/pelk-analyzer/draws.csv)\n"
           "  --scale N                 zoom the window by N (default: the largest that fits)\n"
           "  --time-of-day HH:MM:SS.CC fix the clock that seeds the random generator\n"
           "  --simulate SEED           run on fair simulated draws of the same dates instead of\n"
           "                            the history (SEED 0..4294967295); nothing is saved\n"
           "  --help                    show this text and exit\n"
           "  --version                 show the version and exit\n";
}

std::filesystem::path HistoryFileOf(const CommandLine& options) {
    return options.dataFile ? *options.dataFile : DefaultHistoryFile();
}
