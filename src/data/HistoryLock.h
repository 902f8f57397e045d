#pragma once

#include <filesystem>

// An exclusive lock on FILE.lock beside a history file, held for the life of the object. The lock is the
// system's (FileSystemCalls::openLocked), so a copy that crashed holds nothing and never blocks the next
// start.
class HistoryLock {
  public:
    explicit HistoryLock(const std::filesystem::path& historyFile);
    ~HistoryLock();
    HistoryLock(const HistoryLock&) = delete;
    HistoryLock& operator=(const HistoryLock&) = delete;

    enum class State {
        Held,        // this process holds it
        InUse,       // another process holds it
        Unavailable, // the lock file cannot be made, so nobody can hold it
    };
    State state() const { return m_state; }
    bool held() const { return m_state == State::Held; }

    static std::filesystem::path LockFileOf(const std::filesystem::path& historyFile);

  private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};
