#pragma once

#include "base/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// What the file system holds at a path, or what an open file is.
enum class FileKind { Missing, Regular, Folder, SymbolicLink, Fifo, Device, Socket };

struct FileStatus {
    FileKind kind = FileKind::Missing;
    unsigned permissions = 0; // the mode's permission bits, e.g. 0644
    unsigned owner = 0, group = 0;
    std::uintmax_t size = 0; // of a regular file
};

// Why a lock was not taken: another process holds it, or the lock file cannot be made, opened or locked.
struct LockRefusal {
    bool inUse = false;
    std::string reason;
};

// Whether opening a file to read may wait: a FIFO waits for its writer.
enum class OpenWaiting { WaitForAWriter, Never };

// The calls the history's files make to the file system, behind one door, so that a test can watch their
// order and make any one of them fail as a full or failing disk would, and so that each system fills them
// with its own calls (FileSystemCallsPosix.cpp, FileSystemCallsWindows.cpp). Files are the C runtime's
// descriptors on every system. A failure's reason is the system's own words for it (strerror).
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;

    // A file that must not exist yet, made with `permissions` less the umask; a symbolic link in its place
    // is never followed.
    virtual base::Result<int> createNew(const std::filesystem::path& path, unsigned permissions);
    // An existing file, device or FIFO, for writing from its start; a FIFO waits for its reader.
    virtual base::Result<int> openToWrite(const std::filesystem::path& path);
    virtual base::Result<int> openToRead(const std::filesystem::path& path, OpenWaiting waiting);
    // The process's standard input, to read its bytes as they come; it is never closed.
    virtual base::Result<int> standardInput();
    // Reads up to `count` bytes: how many it read, 0 at the end.
    virtual base::Result<std::size_t> read(int fd, void* bytes, std::size_t count);
    // Writes up to `count` bytes: how many it wrote.
    virtual base::Result<std::size_t> write(int fd, const void* bytes, std::size_t count);
    virtual base::Result<FileStatus> status(int fd);
    virtual base::Result<> changeOwner(int fd, unsigned owner, unsigned group);
    virtual base::Result<> changeMode(int fd, unsigned permissions);
    virtual base::Result<> syncFile(int fd); // the file's data and size on the disk
    virtual base::Result<> close(int fd);

    // What is at the path itself, a symbolic link being a link; Missing when nothing is.
    virtual base::Result<FileStatus> status(const std::filesystem::path& path);
    // What is at the end of the path's symbolic links; Missing when nothing is.
    virtual base::Result<FileStatus> statusBehindLinks(const std::filesystem::path& path);
    virtual base::Result<std::filesystem::path> linkTarget(const std::filesystem::path& path);
    // Whether this process may write the file, by its permissions and owner.
    virtual bool mayWrite(const std::filesystem::path& path);
    // A second name of one file.
    virtual base::Result<> link(const std::filesystem::path& existing, const std::filesystem::path& name);
    // Puts `from` in the place of `to`, replacing what is there.
    virtual base::Result<> rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual base::Result<> unlink(const std::filesystem::path& path);
    virtual base::Result<> makeFolder(const std::filesystem::path& path); // 0777 less the umask
    virtual base::Result<int> openFolder(const std::filesystem::path& path);
    virtual base::Result<> syncFolder(int fd); // the folder's entries on the disk

    // The file, made when missing (never through a symbolic link), opened for this process alone until it
    // is closed, and the lock released by the system when the process ends, however it ends.
    virtual base::Result<int, LockRefusal> openLocked(const std::filesystem::path& path);
};

// The system's own calls.
FileSystemCalls& SystemFileCalls();
