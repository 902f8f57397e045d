#include "data/HistoryLock.h"

#include "data/FileReplacement.h"

base::Result<HistoryLock, LockRefusal> HistoryLock::Take(const std::filesystem::path& historyFile,
                                                         FileSystemCalls& calls) {
    // Beside the file behind the links, so that every name of one history takes one lock. A name whose
    // links cannot be followed is no file a save can replace; its lock is beside the name.
    auto behindLinks = FileBehindLinks(historyFile, calls);
    const std::filesystem::path file = behindLinks ? *behindLinks : historyFile;
    const std::filesystem::path lockFile = LockFileOf(file);
    auto unavailable = [&](const std::string& why) {
        return LockRefusal{false, lockFile.string() + ": the lock cannot be taken (" + why +
                                      "): no run can tell whether another one writes the history"};
    };
    if (auto made = MakeFolders(file.parent_path(), calls); !made)
        return unavailable(made.error().reason);
    auto fd = calls.openLocked(lockFile);
    if (!fd && fd.error().inUse)
        return LockRefusal{true, historyFile.string() + " is in use by another running analyzer"};
    if (!fd)
        return unavailable(fd.error().reason);
    // No save of this history runs now but under this lock, so a temporary file found is a killed save's.
    RemoveStaleTemporaries(file);
    return HistoryLock(calls, *fd);
}

HistoryLock::HistoryLock(HistoryLock&& other) noexcept : m_calls(other.m_calls), m_fd(other.m_fd) {
    other.m_fd = -1;
}

HistoryLock::~HistoryLock() {
    if (m_fd >= 0)
        (void)m_calls.close(m_fd);
}

std::filesystem::path HistoryLock::LockFileOf(const std::filesystem::path& historyFile) {
    std::filesystem::path lock = historyFile;
    lock += ".lock";
    return lock;
}
