#pragma once

#include <filesystem>

// An exclusive lock on FILE.lock beside a history file, held for the life of the object. The lock is the
// kernel's (flock), so a copy that crashed holds nothing and never blocks the next start.
class HistoryLock {
public:
    explicit HistoryLock(const std::filesystem::path& historyFile);
    ~HistoryLock();
    HistoryLock(const HistoryLock&) = delete;
    HistoryLock& operator=(const HistoryLock&) = delete;

    // False when another process holds the lock (or the lock file cannot be made).
    bool held() const { return m_fd >= 0; }

    static std::filesystem::path LockFileOf(const std::filesystem::path& historyFile);

private:
    int m_fd = -1;
};
