#pragma once

#include "base/Result.h"
#include "platform/present/TimeOfDay.h"
#include "wheels/Wheel.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

enum class RunMode { Desktop, Headless, Export, Import, Stats, Check, Backtest, Wheel, Help, Version };

struct CommandLine {
    RunMode mode = RunMode::Desktop;
    std::optional<std::filesystem::path> dataFile; // --data
    std::filesystem::path script;                  // --script, "-" for standard input
    std::filesystem::path csvFile;                 // --export / --import
    std::string ticket;                            // --check, as given
    bool json = false;                             // --json, with a report
    int scale = 0;                                 // 0: the largest that fits the display
    std::optional<platform::TimeOfDay> timeOfDay;
    std::optional<std::uint32_t> simulateSeed; // --simulate: fair simulated draws in place of the history
    std::string wheelPool;                     // --wheel, as given
    std::string guarantee;                     // --guarantee, as given
    double wheelSeconds = DefaultWheelSeconds; // --seconds
};

// The options of a good command line, or what is wrong with it.
base::Result<CommandLine> ParseCommandLine(int argc, const char* const* argv);

// The history file of the run: --data, or the default one; none when no user data folder is known.
base::Result<std::filesystem::path> HistoryFileOf(const CommandLine& options);

// What --help and --version print.
std::string UsageText();
std::string VersionText();
