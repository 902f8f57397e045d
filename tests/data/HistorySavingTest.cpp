// Saving the history through a file system that records its calls and fails where a test asks: what is
// flushed before the rename, and what every failing step leaves behind.

#include "data/DrawHistory.h"
#include "data/FileSystemCalls.h"
#include "data/HistoryFile.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Call {
    std::string name;
    int fd; // the descriptor it acted on or returned; -1 for the calls on names
};

// The system's calls, each one logged; the call named `failing` fails with `error` instead, or, for
// "short write", writes one byte less than asked and fails the next write.
class RecordingCalls : public FileSystemCalls {
  public:
    std::vector<Call> calls;
    std::string failing;
    int error = EIO;

    int makeTemporary(std::filesystem::path& name) override {
        return log("make temporary", fail("make temporary") ? -1 : FileSystemCalls::makeTemporary(name));
    }
    ssize_t write(int fd, const void* bytes, std::size_t count) override {
        log("write", fd);
        if (failing == "short write" && !m_shortened) {
            m_shortened = true;
            return FileSystemCalls::write(fd, bytes, count - 1);
        }
        if (fail("write") || (failing == "short write" && m_shortened)) {
            errno = error;
            return -1;
        }
        return FileSystemCalls::write(fd, bytes, count);
    }
    int changeMode(int fd, mode_t mode) override {
        log("change mode", fd);
        return fail("change mode") ? -1 : FileSystemCalls::changeMode(fd, mode);
    }
    int syncFile(int fd) override {
        log("sync file", fd);
        return fail("sync file") ? -1 : FileSystemCalls::syncFile(fd);
    }
    int close(int fd) override {
        log("close", fd);
        int result = FileSystemCalls::close(fd);
        return fail("close") ? -1 : result;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        log("rename", -1);
        return fail("rename") ? -1 : FileSystemCalls::rename(from, to);
    }
    int openFolder(const std::filesystem::path& path) override {
        return log("open folder", fail("open folder") ? -1 : FileSystemCalls::openFolder(path));
    }
    int syncFolder(int fd) override {
        log("sync folder", fd);
        return fail("sync folder") ? -1 : FileSystemCalls::syncFolder(fd);
    }
    int unlink(const std::filesystem::path& path) override {
        log("unlink", -1);
        return FileSystemCalls::unlink(path);
    }

    // Where the first call of that name is in the log; the log's length when there is none.
    std::size_t first(const std::string& name) const {
        std::size_t k = 0;
        while (k < calls.size() && calls[k].name != name)
            ++k;
        return k;
    }

  private:
    int log(const std::string& name, int fd) {
        calls.push_back({name, fd});
        return fd;
    }
    bool fail(const std::string& name) {
        if (failing != name)
            return false;
        errno = error;
        return true;
    }
    bool m_shortened = false;
};

class HistorySaving : public ::testing::Test {
  protected:
    HistorySaving() { m_history.LoadHistory(); }

    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    test_support::TempFolder m_folder{"pelk-saving"};
    std::filesystem::path m_file = m_folder / "draws.csv";
    DrawHistory m_history;
};

// The new text reaches the disk before it takes the old file's name, and the folder, which holds the name,
// after: a crash of the machine at any moment then finds the old history or the new one.
TEST_F(HistorySaving, TheFileIsFlushedBeforeTheRenameAndTheFolderAfter) {
    RecordingCalls calls;
    ASSERT_FALSE(WriteHistoryFile(m_file, m_history.DrawArchive(), calls));
    ASSERT_FALSE(calls.calls.empty());
    int temporary = calls.calls[0].fd;
    std::size_t rename = calls.first("rename");
    std::size_t syncFile = calls.first("sync file");
    std::size_t syncFolder = calls.first("sync folder");
    ASSERT_LT(rename, calls.calls.size());
    ASSERT_LT(syncFile, rename);
    EXPECT_EQ(calls.calls[syncFile].fd, temporary);
    for (const Call& call : calls.calls) {
        if (call.name == "write" || call.name == "change mode") {
            EXPECT_EQ(call.fd, temporary);
        }
    }
    EXPECT_LT(calls.first("close"), rename); // written out and closed before it is renamed
    ASSERT_LT(syncFolder, calls.calls.size());
    EXPECT_GT(syncFolder, rename);
    EXPECT_EQ(calls.calls[syncFolder].fd, calls.calls[calls.first("open folder")].fd);
    EXPECT_EQ(calls.calls.back().name, "close");
    EXPECT_EQ(test_support::read_file(m_file), FormatHistoryText(m_history.DrawArchive()));
}

// A full disk, a disk that fails, a file system that refuses: every step that fails is reported with the
// system's reason, leaves the old file as it was and takes its temporary file away.
TEST_F(HistorySaving, AFailingStepKeepsTheOldFileAndLeavesNothingBehind) {
    struct Case {
        const char* failing;
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {"make temporary", EACCES, "cannot write in "},
        {"write", ENOSPC, "draws.csv: cannot write: No space left on device"},
        {"short write", ENOSPC, "draws.csv: cannot write: No space left on device"},
        {"change mode", EPERM, "draws.csv: cannot flush to disk: Operation not permitted"},
        {"sync file", EIO, "draws.csv: cannot flush to disk: Input/output error"},
        {"close", EIO, "draws.csv: cannot write: Input/output error"},
        {"rename", EXDEV, "draws.csv: cannot replace the file: Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        test_support::write_file(m_file, "old");
        RecordingCalls calls;
        calls.failing = c.failing;
        calls.error = c.error;
        auto error = WriteHistoryFile(m_file, m_history.DrawArchive(), calls);
        ASSERT_TRUE(error) << c.failing;
        EXPECT_NE(error->find(c.reason), std::string::npos) << c.failing << ": " << *error;
        EXPECT_EQ(test_support::read_file(m_file), "old") << c.failing;
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"draws.csv"}) << c.failing;
        EXPECT_EQ(calls.first("rename") < calls.calls.size(), std::string(c.failing) == "rename")
            << c.failing;
    }
}

// Once the new file has its name the history is saved: a folder that cannot be flushed is no failure to
// report, for the old file is gone already.
TEST_F(HistorySaving, AFolderThatCannotBeFlushedStillSaves) {
    for (const char* failing : {"open folder", "sync folder"}) {
        test_support::write_file(m_file, "old");
        RecordingCalls calls;
        calls.failing = failing;
        EXPECT_FALSE(WriteHistoryFile(m_file, m_history.DrawArchive(), calls)) << failing;
        EXPECT_EQ(test_support::read_file(m_file), FormatHistoryText(m_history.DrawArchive())) << failing;
        EXPECT_EQ(FolderNames(), std::vector<std::string>{"draws.csv"}) << failing;
    }
}

} // namespace
