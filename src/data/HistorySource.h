#pragma once

#include "data/DrawHistory.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// Where the history of the run comes from and whether it may be saved back.
struct HistorySource {
    std::filesystem::path file;
    bool fromFile = false;                  // false: the built-in history
    std::optional<std::string> fault;       // the history file is bad: it is never overwritten
    std::optional<std::uint32_t> simulated; // the seed of the fair draws that stand in for the history
};

// pelk-analyzer/draws.csv in the user's data folder ($XDG_DATA_HOME or ~/.local/share on Linux, %APPDATA%
// on Windows).
std::filesystem::path DefaultHistoryFile(const std::filesystem::path& userDataFolder);

// Loads the history file into `history` when it exists and is sound, the built-in history otherwise. With a
// seed, the draws are then replaced by as many simulated fair draws, on the same dates.
HistorySource LoadStartHistory(DrawHistory& history, const std::filesystem::path& file,
                               std::optional<std::uint32_t> simulateSeed = std::nullopt);
