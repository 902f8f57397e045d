/*
 * Carries out the FileSystemCalls methods with POSIX calls and turns their return codes and errno
 * into base::Result values, through small helpers for a zero, a descriptor or a byte count. The
 * caller owns an opened descriptor and hands it back to close; the one from openLocked also holds
 * the lock. Everything opened here is close-on-exec, so a program started later does not inherit
 * it.
 */
#include "data/FileSystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Reads errno, so it must run before another call can overwrite it.
base::Failure SystemFailure() {
    return base::Failure{std::strerror(errno)};
}

base::Result<> Checked(int result) {
    if (result != 0)
        return SystemFailure();
    return {};
}

base::Result<int> Descriptor(int fd) {
    if (fd < 0)
        return SystemFailure();
    return fd;
}

template <class Call> base::Result<std::size_t> Count(Call call) {
    ssize_t n;
    // A signal that comes before any byte is moved ends the call with EINTR, which is tried again.
    // A short count is returned as it is, so the caller must go on with the rest.
    do {
        n = call();
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        return SystemFailure();
    return static_cast<std::size_t>(n);
}

FileStatus StatusOf(const struct stat& info) {
    FileKind kind = FileKind::Device;
    if (S_ISREG(info.st_mode))
        kind = FileKind::Regular;
    else if (S_ISDIR(info.st_mode))
        kind = FileKind::Folder;
    else if (S_ISLNK(info.st_mode))
        kind = FileKind::SymbolicLink;
    else if (S_ISFIFO(info.st_mode))
        kind = FileKind::Fifo;
    else if (S_ISSOCK(info.st_mode))
        kind = FileKind::Socket;
    // The mask drops the file type and keeps the set-ID and sticky bits: 0100644 becomes 0644.
    return {kind, static_cast<unsigned>(info.st_mode & 07777), info.st_uid, info.st_gid,
            static_cast<std::uintmax_t>(info.st_size)};
}

template <class Call> base::Result<FileStatus> StatusOfName(Call call) {
    struct stat info {};
    if (call(info) != 0) {
        // A name that is not there is an answer, not a failure; through stat this includes a link
        // whose target is missing.
        if (errno == ENOENT)
            return FileStatus{};
        return SystemFailure();
    }
    return StatusOf(info);
}

// Opened to write where it may be: NFS takes an exclusive flock only on a file open for writing. A lock file
// that a run of another user (say, root) left, which this user may not write, is opened to read, which
// flock needs no more than elsewhere.
int OpenLockFile(const fs::path& path) {
    // Goes round again when another process creates the file between the first open and the
    // exclusive one, which then fails with EEXIST. A dangling symbolic link does not make it spin,
    // as O_NOFOLLOW fails on it with an error other than ENOENT.
    for (;;) {
        int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT)
            return fd;
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
}

} // namespace

// O_EXCL refuses a name already taken, even by a dangling link. The umask cuts the permissions, so
// exact ones need changeMode afterwards.
base::Result<int> FileSystemCalls::createNew(const fs::path& path, unsigned permissions) {
    return Descriptor(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions));
}

base::Result<int> FileSystemCalls::openToWrite(const fs::path& path) {
    return Descriptor(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
}

base::Result<int> FileSystemCalls::openToRead(const fs::path& path, OpenWaiting waiting) {
    // O_NONBLOCK lets a FIFO without a writer open at once. It stays set on the descriptor, so a
    // later read that finds a writer but no bytes yet fails with EAGAIN.
    return Descriptor(
        ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (waiting == OpenWaiting::Never ? O_NONBLOCK : 0)));
}

base::Result<int> FileSystemCalls::standardInput() {
    return Descriptor(::fcntl(STDIN_FILENO, F_GETFD) < 0 ? -1 : STDIN_FILENO);
}

base::Result<std::size_t> FileSystemCalls::read(int fd, void* bytes, std::size_t count) {
    return Count([&] { return ::read(fd, bytes, count); });
}

base::Result<std::size_t> FileSystemCalls::write(int fd, const void* bytes, std::size_t count) {
    return Count([&] { return ::write(fd, bytes, count); });
}

base::Result<FileStatus> FileSystemCalls::status(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return SystemFailure();
    return StatusOf(info);
}

// Belongs before changeMode, since a change of owner may clear the set-ID bits.
base::Result<> FileSystemCalls::changeOwner(int fd, unsigned owner, unsigned group) {
    return Checked(::fchown(fd, owner, group));
}

base::Result<> FileSystemCalls::changeMode(int fd, unsigned permissions) {
    return Checked(::fchmod(fd, permissions));
}

base::Result<> FileSystemCalls::syncFile(int fd) {
    return Checked(::fsync(fd));
}

// Not repeated after EINTR: Linux has freed the descriptor by then, and its number may already
// stand for another file.
base::Result<> FileSystemCalls::close(int fd) {
    return Checked(::close(fd));
}

base::Result<FileStatus> FileSystemCalls::status(const fs::path& path) {
    return StatusOfName([&](struct stat& info) { return ::lstat(path.c_str(), &info); });
}

base::Result<FileStatus> FileSystemCalls::statusBehindLinks(const fs::path& path) {
    return StatusOfName([&](struct stat& info) { return ::stat(path.c_str(), &info); });
}

base::Result<fs::path> FileSystemCalls::linkTarget(const fs::path& path) {
    std::string target(256, '\0');
    for (;;) {
        ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0)
            return SystemFailure();
        // readlink cuts a long target without an error, so a full buffer counts as cut: 255 bytes
        // fit in 256, while 256 bytes lead to another try with 512.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return fs::path(target);
        }
        target.resize(2 * target.size());
    }
}

bool FileSystemCalls::mayWrite(const fs::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

// Fails when the new name exists, whereas rename replaces what is there.
base::Result<> FileSystemCalls::link(const fs::path& existing, const fs::path& name) {
    return Checked(::link(existing.c_str(), name.c_str()));
}

base::Result<> FileSystemCalls::rename(const fs::path& from, const fs::path& to) {
    return Checked(std::rename(from.c_str(), to.c_str()));
}

base::Result<> FileSystemCalls::unlink(const fs::path& path) {
    return Checked(::unlink(path.c_str()));
}

base::Result<> FileSystemCalls::makeFolder(const fs::path& path) {
    return Checked(::mkdir(path.c_str(), 0777));
}

base::Result<int> FileSystemCalls::openFolder(const fs::path& path) {
    return Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

base::Result<> FileSystemCalls::syncFolder(int fd) {
    return Checked(::fsync(fd));
}

// The kernel's flock, which dies with its process.
base::Result<int, LockRefusal> FileSystemCalls::openLocked(const fs::path& path) {
    const int fd = OpenLockFile(path);
    if (fd < 0)
        return LockRefusal{false, std::strerror(errno)};
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // close may change errno, which the reason and the test for a lock held elsewhere still
        // need.
        const int error = errno;
        ::close(fd);
        return LockRefusal{error == EWOULDBLOCK, std::strerror(error)};
    }
    return fd;
}

FileSystemCalls& SystemFileCalls() {
    static FileSystemCalls calls;
    return calls;
}
