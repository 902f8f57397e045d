#pragma once

#include <cstddef>
#include <sys/types.h>

// The calls a save makes to the file system, behind one door, so that a test can watch their order and make
// any one of them fail as a full or failing disk would. Each returns what the system call returns, with
// errno.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;

    virtual int makeTemporary(char* nameTemplate); // mkstemp
    virtual ssize_t write(int fd, const void* bytes, std::size_t count);
    virtual int changeMode(int fd, mode_t mode);
    virtual int syncFile(int fd); // the file's data and size on the disk
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int openFolder(const char* path);
    virtual int syncFolder(int fd); // the folder's entries on the disk
    virtual int unlink(const char* path);
};

// The system's own calls.
FileSystemCalls& SystemFileCalls();
