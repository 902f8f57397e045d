#pragma once

#include <filesystem>
#include <optional>
#include <string>

// How an import keeps other runs off the history file while it writes: it takes the file's lock for the
// write, or its face holds the lock (or the page's) for the whole run.
enum class ImportLocking { TakeLock, HeldForTheRun };

struct ImportResult {
    bool imported = false;
    std::optional<std::string> fault; // the file's fault, "FILE:LINE: reason"
    // What follows it: "imported N draws into FILE, " and what that changed, that the file holds them
    // already, or that nothing was imported and why.
    std::string message;
};

// --import: checks csvFile as the start of a run checks a history file and, when it holds no fault, makes it
// the history file. A file with a fault changes nothing.
ImportResult ImportHistory(const std::filesystem::path& csvFile, const std::filesystem::path& historyFile,
                           ImportLocking locking);
