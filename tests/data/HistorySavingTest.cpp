// Saving the history through a file system that records its calls and fails where a test asks: what is
// flushed before the rename, what every failing step leaves behind, and what a save keeps of the file it
// replaces (its text as the backup, its mode and owner, a symbolic link to it).

#include "data/DrawHistory.h"
#include "data/FileSystemCalls.h"
#include "data/HistoryFile.h"
#include "data/HistorySave.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Call {
    std::string name;
    int fd;        // the descriptor it acted on or returned; -1 for the calls on names
    fs::path path; // the name it acted on, or made; for a rename the name it gave
};

// The system's calls, each one logged; the call named `failing` fails with `error` instead, or, for
// "short write", writes one byte less than asked and fails the next write. "rename" is the rename onto the
// history file, "rename backup" the one onto its backup.
class RecordingCalls : public FileSystemCalls {
  public:
    std::vector<Call> calls;
    std::string failing;
    int error = EIO;

    base::Result<int> createNew(const fs::path& path, unsigned permissions) override {
        if (fail("create"))
            return log("create", -1, path, failure());
        return log("create", path, FileSystemCalls::createNew(path, permissions));
    }
    base::Result<std::size_t> write(int fd, const void* bytes, std::size_t count) override {
        log("write", fd);
        if (failing == "short write" && !m_shortened) {
            m_shortened = true;
            return FileSystemCalls::write(fd, bytes, count - 1);
        }
        if (fail("write") || (failing == "short write" && m_shortened))
            return failure();
        return FileSystemCalls::write(fd, bytes, count);
    }
    base::Result<> changeMode(int fd, unsigned permissions) override {
        log("change mode", fd);
        return fail("change mode") ? failure() : FileSystemCalls::changeMode(fd, permissions);
    }
    base::Result<> syncFile(int fd) override {
        log("sync file", fd);
        return fail("sync file") ? failure() : FileSystemCalls::syncFile(fd);
    }
    base::Result<> close(int fd) override {
        log("close", fd);
        auto result = FileSystemCalls::close(fd);
        return fail("close") ? failure() : result;
    }
    base::Result<> link(const fs::path& existing, const fs::path& name) override {
        log("link", -1, name);
        return fail("link") ? failure() : FileSystemCalls::link(existing, name);
    }
    base::Result<> rename(const fs::path& from, const fs::path& to) override {
        const std::string name = to.extension() == ".bak" ? "rename backup" : "rename";
        log(name, -1, to);
        return fail(name) ? failure() : FileSystemCalls::rename(from, to);
    }
    base::Result<> makeFolder(const fs::path& path) override {
        log("make folder", -1, path);
        return FileSystemCalls::makeFolder(path);
    }
    base::Result<int> openFolder(const fs::path& path) override {
        if (fail("open folder"))
            return log("open folder", -1, path, failure());
        return log("open folder", path, FileSystemCalls::openFolder(path));
    }
    base::Result<> syncFolder(int fd) override {
        log("sync folder", fd);
        return fail("sync folder") ? failure() : FileSystemCalls::syncFolder(fd);
    }
    base::Result<> unlink(const fs::path& path) override {
        log("unlink", -1, path);
        return FileSystemCalls::unlink(path);
    }

    // Where the first call of that name is in the log, from `from` on; the log's length when there is none.
    std::size_t first(const std::string& name, std::size_t from = 0) const {
        std::size_t k = from;
        while (k < calls.size() && calls[k].name != name)
            ++k;
        return k;
    }
    std::size_t count(const std::string& name) const {
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.name == name; }));
    }

  private:
    void log(const std::string& name, int fd, const fs::path& path = {}) {
        calls.push_back({name, fd, path});
    }
    base::Result<int> log(const std::string& name, int fd, const fs::path& path, base::Failure failed) {
        log(name, fd, path);
        return failed;
    }
    base::Result<int> log(const std::string& name, const fs::path& path, base::Result<int> fd) {
        log(name, fd ? *fd : -1, path);
        return fd;
    }
    bool fail(const std::string& name) const { return failing == name; }
    base::Failure failure() const { return base::Failure{std::strerror(error)}; }
    bool m_shortened = false;
};

class HistorySaving : public ::testing::Test {
  protected:
    HistorySaving() { m_history.LoadHistory(); }

    std::vector<std::string> FolderNames(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::string> FolderNames() const { return FolderNames(m_folder.path()); }
    std::string Text() const { return FormatHistoryText(m_history.DrawArchive()); }
    base::Result<SavedHistory> Save(FileSystemCalls& calls) {
        return ReplaceHistoryFile(m_file, m_history.DrawArchive(), calls);
    }

    test_support::TempFolder m_folder{"pelk-saving"};
    fs::path m_file = m_folder / "draws.csv";
    fs::path m_backup = m_folder / "draws.csv.bak";
    DrawHistory m_history;
};

// The new text reaches the disk before it takes the old file's name, and the folder, which holds the name,
// after: a crash of the machine at any moment then finds the old history or the new one.
TEST_F(HistorySaving, TheFileIsFlushedBeforeTheRenameAndTheFolderAfter) {
    RecordingCalls calls;
    ASSERT_TRUE(Save(calls));
    ASSERT_FALSE(calls.calls.empty());
    ASSERT_EQ(calls.calls[0].name, "create");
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
    EXPECT_EQ(test_support::read_file(m_file), Text());
    EXPECT_EQ(calls.count("rename backup"), 0u) << "a first save has no file to keep";
}

// A full disk, a disk that fails, a file system that refuses: every step that fails is reported with the
// system's reason, leaves the old file as it was and takes its temporary files away. Only once the old
// file is kept as the backup can the last rename fail, and the backup is then the file as it is.
TEST_F(HistorySaving, AFailingStepKeepsTheOldFileAndLeavesNothingBehind) {
    struct Case {
        const char* failing;
        int error;
        const char* reason;
        bool backup = false;
    };
    const Case cases[] = {
        {"create", EACCES, "cannot write in "},
        {"write", ENOSPC, "draws.csv: cannot write: No space left on device"},
        {"short write", ENOSPC, "draws.csv: cannot write: No space left on device"},
        {"change mode", EPERM, "draws.csv: cannot keep its permissions: Operation not permitted"},
        {"sync file", EIO, "draws.csv: cannot flush to disk: Input/output error"},
        {"close", EIO, "draws.csv: cannot write: Input/output error"},
        {"rename backup", EIO, "draws.csv: cannot keep the previous file as "},
        {"rename", EXDEV, "draws.csv: cannot replace the file: Invalid cross-device link", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        m_folder.clear();
        test_support::write_file(m_file, "old");
        RecordingCalls calls;
        calls.failing = c.failing;
        calls.error = c.error;
        auto saved = Save(calls);
        ASSERT_FALSE(saved);
        EXPECT_NE(saved.error().reason.find(c.reason), std::string::npos) << saved.error().reason;
        EXPECT_EQ(test_support::read_file(m_file), "old");
        std::vector<std::string> names = {"draws.csv"};
        if (c.backup)
            names.push_back("draws.csv.bak");
        EXPECT_EQ(FolderNames(), names);
        if (c.backup) {
            EXPECT_EQ(test_support::read_file(m_backup), "old");
        }
    }
}

// Once the new file has its name the history is saved: a folder that cannot be flushed is no failure to
// report, for the old file is gone already.
TEST_F(HistorySaving, AFolderThatCannotBeFlushedStillSaves) {
    for (const char* failing : {"open folder", "sync folder"}) {
        SCOPED_TRACE(failing);
        m_folder.clear();
        test_support::write_file(m_file, "old");
        RecordingCalls calls;
        calls.failing = failing;
        EXPECT_TRUE(Save(calls));
        EXPECT_EQ(test_support::read_file(m_file), Text());
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{"draws.csv", "draws.csv.bak"}));
    }
}

// The file a save replaces stays as draws.csv.bak, put in place before the new file takes the history's
// name, in the same flushed folder: a second name of the old file where the file system has them, else a
// copy written as the history is. Each save keeps the file before it, never an older one.
TEST_F(HistorySaving, TheReplacedFileIsKeptAsTheBackup) {
    for (const char* failing : {"", "link"}) {
        SCOPED_TRACE(*failing ? "a file system without links" : "a file system with links");
        m_folder.clear();
        test_support::write_file(m_file, "the history before");
        struct stat before {};
        ASSERT_EQ(stat(m_file.c_str(), &before), 0);
        RecordingCalls calls;
        calls.failing = failing;
        auto saved = Save(calls);
        ASSERT_TRUE(saved) << saved.error().reason;
        EXPECT_EQ(saved->file, m_file);
        EXPECT_EQ(saved->backup, m_backup);
        EXPECT_EQ(test_support::read_file(m_backup), "the history before");
        EXPECT_EQ(test_support::read_file(m_file), Text());
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{"draws.csv", "draws.csv.bak"}));
        const std::size_t keep = calls.first("rename backup");
        ASSERT_LT(keep, calls.calls.size());
        EXPECT_LT(keep, calls.first("rename"));
        EXPECT_LT(calls.first("rename"), calls.first("sync folder", calls.first("rename")));
        struct stat backup {};
        ASSERT_EQ(stat(m_backup.c_str(), &backup), 0);
        if (!*failing) {
            EXPECT_EQ(backup.st_ino, before.st_ino) << "the backup is the old file itself";
        } else {
            // The copy is flushed before it takes the backup's name.
            const std::size_t copied = calls.first("create", 1);
            ASSERT_LT(copied, keep);
            EXPECT_LT(calls.first("sync file", copied), keep);
        }
    }
    ASSERT_TRUE(Save(SystemFileCalls()));
    EXPECT_EQ(test_support::read_file(m_backup), Text());
}

// A history file reached through symbolic links: the file at the end of them is replaced, with its
// temporary file and its backup beside it, and the links stay as they were.
TEST_F(HistorySaving, ASymbolicLinkStaysAndTheFileItPointsToIsReplaced) {
    const fs::path real = m_folder / "elsewhere" / "real.csv";
    const fs::path middle = m_folder / "middle.csv";
    struct Case {
        const char* name;
        fs::path linkTarget;   // what draws.csv points to
        fs::path middleTarget; // what middle.csv points to, if it is used
    };
    const Case cases[] = {
        {"an absolute link", real, {}},
        {"a relative link", "elsewhere/real.csv", {}},
        {"a link to a link", "middle.csv", "elsewhere/real.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_folder.clear();
        test_support::write_file(real, "the history before");
        fs::create_symlink(c.linkTarget, m_file);
        if (!c.middleTarget.empty())
            fs::create_symlink(c.middleTarget, middle);
        RecordingCalls calls;
        auto saved = Save(calls);
        ASSERT_TRUE(saved) << saved.error().reason;
        EXPECT_EQ(fs::weakly_canonical(saved->file), fs::weakly_canonical(real));
        ASSERT_TRUE(fs::is_symlink(m_file));
        EXPECT_EQ(fs::read_symlink(m_file), c.linkTarget);
        EXPECT_EQ(test_support::read_file(real), Text());
        EXPECT_EQ(test_support::read_file(real.string() + ".bak"), "the history before");
        EXPECT_EQ(fs::weakly_canonical(calls.calls[0].path.parent_path()),
                  fs::weakly_canonical(real.parent_path()));
        EXPECT_EQ(FolderNames(real.parent_path()), (std::vector<std::string>{"real.csv", "real.csv.bak"}));
    }
    // A link to a file not made yet: the first save makes it.
    m_folder.clear();
    fs::create_directories(real.parent_path());
    fs::create_symlink(real, m_file);
    ASSERT_TRUE(Save(SystemFileCalls()));
    EXPECT_TRUE(fs::is_symlink(m_file));
    EXPECT_EQ(test_support::read_file(real), Text());
}

// The first save makes the history's folders; each new folder's entry is flushed in its parent before the
// file is written, so that a save reported done cannot lose its folder, and with it the file, to a power
// loss.
TEST_F(HistorySaving, TheFirstSaveFlushesEachNewFolderInItsParent) {
    m_file = m_folder / "share" / "pelk-analyzer" / "draws.csv";
    RecordingCalls calls;
    ASSERT_TRUE(Save(calls));
    EXPECT_EQ(test_support::read_file(m_file), Text());
    const fs::path made[] = {m_folder / "share", m_folder / "share" / "pelk-analyzer"};
    std::size_t at = 0;
    for (const fs::path& folder : made) {
        SCOPED_TRACE(folder);
        at = calls.first("make folder", at);
        ASSERT_LT(at, calls.calls.size());
        EXPECT_EQ(calls.calls[at].path, folder);
        const std::size_t open = calls.first("open folder", at);
        ASSERT_LT(open, calls.calls.size());
        EXPECT_EQ(calls.calls[open].path, folder.parent_path());
        const std::size_t sync = calls.first("sync folder", open);
        ASSERT_LT(sync, calls.calls.size());
        EXPECT_EQ(calls.calls[sync].fd, calls.calls[open].fd);
        EXPECT_LT(sync, calls.first("create"));
        at = sync;
    }
}

// A save keeps the old file's permissions and owner; a new file gets 0666 less the umask. A read-only file
// is not replaced, and nothing is left of the try.
TEST_F(HistorySaving, TheModeAndOwnerAreKeptAndAReadOnlyFileIsRefused) {
    test_support::write_file(m_file, "old");
    ASSERT_EQ(chmod(m_file.c_str(), 0640), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(m_file.c_str(), 65534, 65534), 0);
    }
    ASSERT_TRUE(Save(SystemFileCalls()));
    struct stat info {};
    ASSERT_EQ(stat(m_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
        EXPECT_EQ(info.st_gid, 65534u);
    }

    for (mode_t mask : {022, 027, 0}) {
        SCOPED_TRACE(mask);
        m_folder.clear();
        const mode_t old = umask(mask);
        auto saved = Save(SystemFileCalls());
        umask(old);
        ASSERT_TRUE(saved);
        ASSERT_EQ(stat(m_file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0666u & ~mask);
    }

    m_folder.clear();
    test_support::write_file(m_file, "read-only");
    ASSERT_EQ(chmod(m_file.c_str(), 0444), 0);
    auto refused = Save(SystemFileCalls());
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().reason.find("draws.csv is read-only (mode 0444)"), std::string::npos)
        << refused.error().reason;
    EXPECT_EQ(test_support::read_file(m_file), "read-only");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"draws.csv"});
}

// A file made new is made exclusively and never through a symbolic link: one planted at its name takes
// nothing.
TEST_F(HistorySaving, ANewFileIsNeverMadeThroughAPlantedLink) {
    const fs::path victim = m_folder / "victim";
    const fs::path planted = m_folder / ".draws.csv.pelk-save-0123456789abcdef";
    fs::create_symlink(victim, planted);
    auto made = SystemFileCalls().createNew(planted, 0666);
    EXPECT_FALSE(made);
    EXPECT_FALSE(fs::exists(victim));
}

// A run saves only over the file it read: the same draws (in whatever form of the text), or no file when
// it found none. Any other file, a faulty one, or none where there was one, is another run's or program's
// change, which the save would undo.
TEST_F(HistorySaving, ASaveChecksThatTheFileStillHoldsWhatTheRunRead) {
    const std::vector<Draw>& read = m_history.DrawArchive();
    std::vector<Draw> longer = read;
    longer.push_back(Draw{{3, 9, 14, 22, 30}});
    std::vector<Draw> corrected = read;
    corrected[100] = Draw{{1, 2, 3, 4, 5}};
    std::string crlf;
    for (char c : Text())
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const struct {
        const char* name;
        std::optional<std::string> file; // what the file holds now; none when there is no file
        KnownHistoryFile known;          // what the run read
        bool unchanged;
    } cases[] = {
        {"no file then, none now", std::nullopt, std::nullopt, true},
        {"the same draws", Text(), read, true},
        {"the same draws with CRLF line ends", crlf, read, true},
        {"a file made since", Text(), std::nullopt, false},
        {"a draw added since", FormatHistoryText(longer), read, false},
        {"a draw corrected since", FormatHistoryText(corrected), read, false},
        {"a fault written since", "date,n1,n2,n3,n4,n5\n", read, false},
        {"the file removed since", std::nullopt, read, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_folder.clear();
        if (c.file)
            test_support::write_file(m_file, *c.file);
        auto checked = CheckHistoryUnchanged(m_file, c.known);
        EXPECT_EQ(checked.ok(), c.unchanged);
        if (!checked) {
            EXPECT_NE(checked.error().reason.find("draws.csv has changed since this run read it"),
                      std::string::npos)
                << checked.error().reason;
        }
    }
}

} // namespace
