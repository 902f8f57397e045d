#include "data/HistoryLock.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The temporary files that killed saves left are taken away by the next holder of the lock, which alone may
// save the history; nothing else in the folder is touched, and a copy that finds the lock in use leaves
// them, for they may be the holder's save in progress.
TEST(HistoryLock, TheHolderRemovesTheTemporaryFilesOfKilledSaves) {
    const test_support::TempFolder folder("pelk-lock");
    const std::filesystem::path file = folder / "draws.csv";
    const std::vector<std::string> kept = {
        ".draws.csv.Ab12", ".draws.csv.Ab1234x", ".draws.csv.Ab-234", ".other.csv.Ab1234",
        "draws.csv",       "draws.csv.Ab1234",   "notes.txt",
    };
    for (const auto& name : kept)
        test_support::write_file(folder / name, "kept");
    std::filesystem::create_directories(folder / ".draws.csv.Folder");
    auto leaveStale = [&] {
        for (const char* name : {".draws.csv.Ab1234", ".draws.csv.zZ09yY"})
            test_support::write_file(folder / name, "a save killed part way");
    };

    leaveStale();
    {
        HistoryLock lock(file);
        ASSERT_TRUE(lock.held());
        leaveStale(); // as if the holder's own save were running
        EXPECT_EQ(StateSeenByAnotherProcess(file), HistoryLock::State::InUse);
        EXPECT_TRUE(std::filesystem::exists(folder / ".draws.csv.zZ09yY"));
    }
    HistoryLock next(file);
    ASSERT_TRUE(next.held());
    std::vector<std::string> expected = kept;
    expected.push_back(".draws.csv.Folder");
    expected.push_back("draws.csv.lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder.path()), expected);
    for (const auto& name : kept)
        EXPECT_EQ(test_support::read_file(folder / name), "kept") << name;
}

} // namespace
