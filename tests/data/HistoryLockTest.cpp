#include "data/HistoryLock.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Seen { Held, InUse, Unavailable };

Seen SeenBy(const base::Result<HistoryLock, LockRefusal>& lock) {
    if (lock)
        return Seen::Held;
    return lock.error().inUse ? Seen::InUse : Seen::Unavailable;
}

// What another process finds while this one holds the lock.
Seen SeenByAnotherProcess(const std::filesystem::path& file) {
    pid_t child = fork();
    if (child == 0)
        _exit(static_cast<int>(SeenBy(HistoryLock::Take(file))));
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<Seen>(WEXITSTATUS(status));
}

TEST(HistoryLock, OneHolderAtATime) {
    const test_support::TempFolder folder("pelk-lock");
    const std::filesystem::path file = folder / "data" / "draws.csv";
    {
        auto lock = HistoryLock::Take(file);
        EXPECT_TRUE(lock);
        EXPECT_EQ(SeenByAnotherProcess(file), Seen::InUse);
    }
    // Released with its holder, as when a copy crashes.
    EXPECT_EQ(SeenByAnotherProcess(file), Seen::Held);
}

// A history reached through symbolic links takes the lock beside the file they lead to, so that a run
// through a link and one through the file itself (or another link) never both hold a lock of one file.
TEST(HistoryLock, EveryNameOfOneFileTakesTheSameLock) {
    const test_support::TempFolder folder("pelk-lock");
    const std::filesystem::path file = folder / "real" / "draws.csv";
    test_support::write_file(file, "");
    std::filesystem::create_directories(folder / "elsewhere");
    std::filesystem::create_symlink("../real/draws.csv", folder / "elsewhere" / "draws.csv");
    std::filesystem::create_symlink(folder / "elsewhere" / "draws.csv", folder / "link-to-link.csv");
    const std::filesystem::path names[] = {file, folder / "elsewhere" / "draws.csv",
                                           folder / "link-to-link.csv"};
    for (const auto& held : names) {
        auto lock = HistoryLock::Take(held);
        ASSERT_TRUE(lock) << held;
        for (const auto& other : names)
            EXPECT_EQ(SeenByAnotherProcess(other), Seen::InUse) << held << " held, " << other << " tried";
    }
    EXPECT_TRUE(std::filesystem::exists(HistoryLock::LockFileOf(file)));
    EXPECT_FALSE(std::filesystem::exists(folder / "elsewhere" / "draws.csv.lock"));
    EXPECT_FALSE(std::filesystem::exists(folder / "link-to-link.csv.lock"));
}

// A lock that cannot be made, opened or taken is refused with the reason, and never as in use: no run may
// then write the history, for none can tell whether another one does.
TEST(HistoryLock, ALockThatCannotBeTakenIsRefusedWithTheReason) {
    const test_support::TempFolder folder("pelk-lock");
    test_support::write_file(folder / "victim", "kept");
    std::filesystem::create_symlink(folder / "victim", folder / "linked.csv.lock");
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {"/proc/no-such-folder/draws.csv", "cannot make the folder"},
        // A link planted at the lock file's name is not followed.
        {folder / "linked.csv", "Too many levels of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto lock = HistoryLock::Take(c.file);
        ASSERT_FALSE(lock);
        EXPECT_FALSE(lock.error().inUse);
        EXPECT_NE(lock.error().reason.find("the lock cannot be taken"), std::string::npos)
            << lock.error().reason;
        EXPECT_NE(lock.error().reason.find(c.reason), std::string::npos) << lock.error().reason;
    }
    EXPECT_EQ(test_support::read_file(folder / "victim"), "kept");
}

// A lock file that a run of another user left (mode 644, or here 444 so that its owner may not write it
// either), which this run may not write, is locked all the same. Root gives the try to another user.
TEST(HistoryLock, ALockFileOfAnotherUserIsLockedAllTheSame) {
    const test_support::TempFolder folder("pelk-lock");
    const std::filesystem::path file = folder / "draws.csv";
    test_support::write_file(HistoryLock::LockFileOf(file), "");
    ASSERT_EQ(chmod(HistoryLock::LockFileOf(file).c_str(), 0444), 0);
    ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(99);
        _exit(static_cast<int>(SeenBy(HistoryLock::Take(file))));
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(Seen::Held));
}

std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The temporary files that killed saves left are taken away by the next holder of the lock, which alone may
// save the history; they are told by a name that only the program makes, so that nothing else in the folder
// is touched, the user's own files of names much like them least of all. A copy that finds the lock in use
// leaves them, for they may be the holder's save in progress.
TEST(HistoryLock, TheHolderRemovesTheTemporaryFilesOfKilledSavesAndNothingElse) {
    const test_support::TempFolder folder("pelk-lock");
    const std::filesystem::path file = folder / "draws.csv";
    const std::vector<std::string> kept = {
        ".draws.csv.Ab12",
        ".draws.csv.Ab1234",
        ".draws.csv.Ab1234x",
        ".draws.csv.Ab-234",
        ".draws.csv.backup",
        ".draws.csv.old123",
        ".draws.csv.pelk-save-0123456789abcde",
        ".draws.csv.pelk-save-0123456789ABCDEF",
        ".draws.csv.pelk-save-0123456789abcdef0",
        ".other.csv.pelk-save-0123456789abcdef",
        "draws.csv",
        "draws.csv.Ab1234",
        "draws.csv.bak",
        "notes.txt",
    };
    for (const auto& name : kept)
        test_support::write_file(folder / name, "kept");
    std::filesystem::create_directories(folder / ".draws.csv.pelk-save-ffffffffffffffff");
    const char* stale[] = {".draws.csv.pelk-save-0123456789abcdef", ".draws.csv.pelk-save-fedcba9876543210"};
    auto leaveStale = [&] {
        for (const char* name : stale)
            test_support::write_file(folder / name, "a save killed part way");
    };

    leaveStale();
    {
        auto lock = HistoryLock::Take(file);
        ASSERT_TRUE(lock);
        leaveStale(); // as if the holder's own save were running
        EXPECT_EQ(SeenByAnotherProcess(file), Seen::InUse);
        EXPECT_TRUE(std::filesystem::exists(folder / stale[1]));
    }
    auto next = HistoryLock::Take(file);
    ASSERT_TRUE(next);
    std::vector<std::string> expected = kept;
    expected.push_back(".draws.csv.pelk-save-ffffffffffffffff");
    expected.push_back("draws.csv.lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(NamesIn(folder.path()), expected);
    for (const auto& name : kept)
        EXPECT_EQ(test_support::read_file(folder / name), "kept") << name;
}

} // namespace
