#pragma once

#include "base/Result.h"
#include "data/HistoryFile.h"

#include <filesystem>
#include <optional>
#include <string>

// How an import keeps other runs off the history file while it writes: it takes the file's lock for the
// write, or its face holds the lock (or the page's) for the whole run.
enum class ImportLocking { TakeLock, HeldForTheRun };

// Why an import changed nothing: the imported file's fault, if that was it ("FILE:LINE: reason"), and what
// follows it, that nothing was imported and why.
struct ImportRefusal {
    std::optional<std::string> fault;
    std::string reason;
};

// --import: checks csvFile as the start of a run checks a history file and, when it holds no fault, makes it
// the history file. A file with a fault changes nothing. What it did, as a line: "imported N draws into
// FILE, " and what that changed, or that the file holds them already.
base::Result<std::string, ImportRefusal> ImportHistory(const std::filesystem::path& csvFile,
                                                       const std::filesystem::path& historyFile,
                                                       ImportLocking locking);
// The same for a history already read, from standard input for one.
base::Result<std::string, ImportRefusal>
ImportHistory(HistoryReadResult read, const std::filesystem::path& historyFile, ImportLocking locking);
