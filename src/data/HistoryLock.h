#pragma once

#include "base/Result.h"
#include "data/FileSystemCalls.h"

#include <filesystem>

// An exclusive lock on FILE.lock beside a history file (beside the file its symbolic links lead to, when it
// is reached through links), held for the life of the object. The lock is the system's
// (FileSystemCalls::openLocked), so a copy that crashed holds nothing and never blocks the next start.
class HistoryLock {
  public:
    // Takes the lock, making the history's folder and the lock file when missing. Refused when another
    // process holds it, or when the lock file cannot be made, opened or locked: then no run can tell whether
    // another one writes the history. The holder removes the temporary files that saves killed part way
    // left beside the history file.
    static base::Result<HistoryLock, LockRefusal> Take(const std::filesystem::path& historyFile,
                                                       FileSystemCalls& calls = SystemFileCalls());

    HistoryLock(HistoryLock&& other) noexcept;
    HistoryLock& operator=(HistoryLock&&) = delete;
    ~HistoryLock();

    static std::filesystem::path LockFileOf(const std::filesystem::path& historyFile);

  private:
    HistoryLock(FileSystemCalls& calls, int fd) : m_calls(calls), m_fd(fd) {}

    FileSystemCalls& m_calls;
    int m_fd;
};
