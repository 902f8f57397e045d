/*
 * Passes each file operation straight to its POSIX or C library call, whose return value goes back
 * unchanged.
 */
#include "data/FileSystemCalls.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The trailing Xs are overwritten in place with the chosen name, so the template must be writable.
int FileSystemCalls::makeTemporary(char* nameTemplate) {
    return ::mkostemp(nameTemplate, O_CLOEXEC);
}

// May write fewer bytes than asked, so the caller has to go on with the rest.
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

int FileSystemCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int FileSystemCalls::openFolder(const char* path) {
    // O_DIRECTORY makes the open fail on anything but a folder.
    return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int FileSystemCalls::syncFolder(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::unlink(const char* path) {
    return ::unlink(path);
}

FileSystemCalls& SystemFileCalls() {
    static FileSystemCalls calls;
    return calls;
}
