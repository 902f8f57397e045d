#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sys/types.h>

// What the status call tells of an open file.
struct FileStatus {
    bool folder = false;
    bool regular = false; // a plain file, whose size is known
    std::uintmax_t size = 0;
};

// The calls the history file makes to the file system, behind one door, so that a test can watch their order
// and make any one of them fail as a full or failing disk would, and so that each system fills them with its
// own calls (FileSystemCallsPosix.cpp, FileSystemCallsWindows.cpp). Files are the C runtime's descriptors on
// every system. Each call returns what the system call returns, -1 on failure with the reason in errno.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;

    // Makes a new file of a unique name: `name` ends in XXXXXX, which the call replaces (mkstemp).
    virtual int makeTemporary(std::filesystem::path& name);
    virtual ssize_t write(int fd, const void* bytes, std::size_t count);
    virtual int changeMode(int fd, mode_t mode);
    virtual int syncFile(int fd); // the file's data and size on the disk
    virtual int close(int fd);
    // Puts `from` in the place of `to`, replacing what is there.
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int openFolder(const std::filesystem::path& path);
    virtual int syncFolder(int fd); // the folder's entries on the disk
    virtual int unlink(const std::filesystem::path& path);

    virtual int openToRead(const std::filesystem::path& path);
    virtual ssize_t read(int fd, void* bytes, std::size_t count);
    virtual int status(int fd, FileStatus& status);
    // The file, made when missing, opened for this process alone until it is closed, and the lock released
    // by the system when the process ends, however it ends; -1 with EWOULDBLOCK when another process holds
    // it.
    virtual int openLocked(const std::filesystem::path& path);
};

// The system's own calls.
FileSystemCalls& SystemFileCalls();
