#include "HistoryLock.h"
#include "TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The state another process finds while this one holds the lock.
HistoryLock::State StateSeenByAnotherProcess(const std::filesystem::path& file) {
    pid_t child = fork();
    if (child == 0) {
        HistoryLock lock(file);
        _exit(static_cast<int>(lock.state()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<HistoryLock::State>(WEXITSTATUS(status));
}

TEST(HistoryLock, OneHolderAtATime) {
    const test_support::TempFolder folder("pelk-lock");
    const std::filesystem::path file = folder / "data" / "draws.csv";
    {
        HistoryLock lock(file);
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(StateSeenByAnotherProcess(file), HistoryLock::State::InUse);
    }
    // Released with its holder, as when a copy crashes.
    EXPECT_EQ(StateSeenByAnotherProcess(file), HistoryLock::State::Held);
}

TEST(HistoryLock, AFolderThatCannotBeMadeLeavesTheLockUnavailable) {
    HistoryLock lock("/proc/no-such-folder/draws.csv");
    EXPECT_EQ(lock.state(), HistoryLock::State::Unavailable);
}

} // namespace
