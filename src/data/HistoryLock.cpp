#include "data/HistoryLock.h"

#include "data/HistoryFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

HistoryLock::HistoryLock(const std::filesystem::path& historyFile) {
    std::error_code ignored;
    std::filesystem::create_directories(historyFile.parent_path(), ignored);
    int fd = open(LockFileOf(historyFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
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
        close(m_fd);
}

std::filesystem::path HistoryLock::LockFileOf(const std::filesystem::path& historyFile) {
    std::filesystem::path lock = historyFile;
    lock += ".lock";
    return lock;
}
