#include "data/HistoryLock.h"

#include "data/FileSystemCalls.h"
#include "data/HistoryFile.h"

#include <cerrno>

HistoryLock::HistoryLock(const std::filesystem::path& historyFile) {
    std::error_code ignored;
    std::filesystem::create_directories(historyFile.parent_path(), ignored);
    int fd = SystemFileCalls().openLocked(LockFileOf(historyFile));
    if (fd < 0) {
        if (errno == EWOULDBLOCK)
            m_state = State::InUse;
        return;
    }
    m_fd = fd;
    m_state = State::Held;
    // No save of this history runs now but under this lock, so a temporary file found is a killed save's.
    RemoveStaleTemporaries(historyFile);
}

HistoryLock::~HistoryLock() {
    if (m_fd >= 0)
        SystemFileCalls().close(m_fd);
}

std::filesystem::path HistoryLock::LockFileOf(const std::filesystem::path& historyFile) {
    std::filesystem::path lock = historyFile;
    lock += ".lock";
    return lock;
}
