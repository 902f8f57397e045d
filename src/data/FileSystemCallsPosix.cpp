#include "data/FileSystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int FileSystemCalls::makeTemporary(std::filesystem::path& name) {
    std::string made = name.native();
    int fd = ::mkostemp(made.data(), O_CLOEXEC);
    name = made;
    return fd;
}

ssize_t FileSystemCalls::write(int fd, const void* bytes, std::size_t count) {
    return ::write(fd, bytes, count);
}

int FileSystemCalls::changeMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystemCalls::syncFile(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::close(int fd) {
    return ::close(fd);
}

int FileSystemCalls::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str());
}

int FileSystemCalls::openFolder(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int FileSystemCalls::syncFolder(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::unlink(const std::filesystem::path& path) {
    return ::unlink(path.c_str());
}

int FileSystemCalls::openToRead(const std::filesystem::path& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

ssize_t FileSystemCalls::read(int fd, void* bytes, std::size_t count) {
    return ::read(fd, bytes, count);
}

int FileSystemCalls::status(int fd, FileStatus& status) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return -1;
    status.folder = S_ISDIR(info.st_mode);
    status.regular = S_ISREG(info.st_mode);
    status.size = static_cast<std::uintmax_t>(info.st_size);
    return 0;
}

// The kernel's flock, which dies with its process.
int FileSystemCalls::openLocked(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        errno = EWOULDBLOCK;
        return -1;
    }
    return fd;
}

FileSystemCalls& SystemFileCalls() {
    static FileSystemCalls calls;
    return calls;
}
