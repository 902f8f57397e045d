#pragma once

#include "base/Result.h"
#include "data/Draw.h"
#include "data/FileSystemCalls.h"

#include <filesystem>
#include <optional>
#include <span>

// Where the previous history is kept when a save or an import replaces the history file: FILE.bak beside
// the file replaced.
std::filesystem::path BackupFileOf(const std::filesystem::path& file);

// Where a history went: the file written, which is the file a symbolic link at the history file's place
// points to, and the backup that keeps the file it replaced, when there was one.
struct SavedHistory {
    std::filesystem::path file;
    std::optional<std::filesystem::path> backup;
};

// Writes the history file as one step (see ReplaceFile), making its folder when missing, and keeps the file
// it replaces as its backup. A symbolic link in the history file's place stays: the file it points to is
// replaced.
base::Result<SavedHistory> ReplaceHistoryFile(const std::filesystem::path& file,
                                              std::span<const Draw> archive,
                                              FileSystemCalls& calls = SystemFileCalls());

// What a run knows its history file to hold: the draws it read from it or last wrote to it, or nothing when
// there was no file.
using KnownHistoryFile = std::optional<std::span<const Draw>>;

// Whether the history file (behind any symbolic link) still holds what the run knows: a run that read it
// earlier saves only when it does, for another run or program that changed it since would lose its change.
// The caller holds the history's lock, so that nobody changes it between this check and the save.
base::Result<> CheckHistoryUnchanged(const std::filesystem::path& file, const KnownHistoryFile& known,
                                     FileSystemCalls& calls = SystemFileCalls());
