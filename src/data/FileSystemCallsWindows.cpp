#include "data/FileSystemCalls.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

// The C runtime's descriptors over the system's handles: the calls that need more than the C runtime gives
// (a flush to the disk, a rename that replaces, a file shared with nobody) reach the handle behind one.
// Windows keeps no permission bits and no owners a program sets: a file is read-only or not, which status
// gives as the mode 0444 or 0666.

namespace fs = std::filesystem;

namespace {

// The system's words for its last failure, without the full stop and line end it ends them with.
base::Failure LastFailure() {
    const DWORD error = GetLastError();
    wchar_t* words = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                            FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::wstring wide(words ? words : L"", length);
    LocalFree(words);
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
        wide.pop_back();
    if (wide.empty())
        return base::Failure{"Windows error " + std::to_string(error)};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string reason(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), reason.data(), size, nullptr,
                        nullptr);
    return base::Failure{reason};
}

base::Failure RuntimeFailure() {
    return base::Failure{std::strerror(errno)};
}

base::Result<> Checked(BOOL done) {
    if (!done)
        return LastFailure();
    return {};
}

HANDLE HandleOf(int fd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(fd));
}

constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE Open(const fs::path& path, DWORD access, DWORD share, DWORD disposition, DWORD flags) {
    return CreateFileW(path.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

// A descriptor for a handle the system opened; the handle is closed when none can be made.
base::Result<int> DescriptorOf(HANDLE handle, int flags) {
    if (handle == INVALID_HANDLE_VALUE)
        return LastFailure();
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), flags | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return RuntimeFailure();
    }
    return fd;
}

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME;
}

base::Result<FileStatus> StatusOfHandle(HANDLE handle) {
    switch (GetFileType(handle)) {
    case FILE_TYPE_PIPE:
        return FileStatus{FileKind::Fifo, 0666, 0, 0, 0};
    case FILE_TYPE_CHAR:
        return FileStatus{FileKind::Device, 0666, 0, 0, 0};
    default:
        break;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return LastFailure();
    FileStatus status{FileKind::Regular, 0666, 0, 0, 0};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        status.permissions = 0444;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        FILE_ATTRIBUTE_TAG_INFO tag{};
        if (GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) &&
            tag.ReparseTag == IO_REPARSE_TAG_SYMLINK) {
            status.kind = FileKind::SymbolicLink;
            return status;
        }
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        status.kind = FileKind::Folder;
    else
        status.size = std::uintmax_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
    return status;
}

// What is at the path: its symbolic link itself, or what the links lead to.
base::Result<FileStatus> StatusOfName(const fs::path& path, DWORD flags) {
    const HANDLE handle = Open(path, 0, share_all, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags);
    if (handle == INVALID_HANDLE_VALUE) {
        if (IsMissing(GetLastError()))
            return FileStatus{};
        return LastFailure();
    }
    auto status = StatusOfHandle(handle);
    CloseHandle(handle);
    return status;
}

template <class Call> base::Result<std::size_t> Count(Call call) {
    const int n = call();
    if (n < 0)
        return RuntimeFailure();
    return static_cast<std::size_t>(n);
}

unsigned CountOf(std::size_t count) {
    return static_cast<unsigned>(std::min<std::size_t>(count, INT_MAX));
}

} // namespace

base::Result<int> FileSystemCalls::createNew(const fs::path& path, unsigned) {
    return DescriptorOf(Open(path, GENERIC_READ | GENERIC_WRITE, share_all, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT),
                        _O_RDWR);
}

// Pipes and devices only, which have nothing to truncate.
base::Result<int> FileSystemCalls::openToWrite(const fs::path& path) {
    return DescriptorOf(Open(path, GENERIC_WRITE, share_all, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL),
                        _O_WRONLY);
}

// Opened through the system, so that a folder opens too and is told apart by status(). A pipe's reader
// never waits on Windows.
base::Result<int> FileSystemCalls::openToRead(const fs::path& path, OpenWaiting) {
    return DescriptorOf(Open(path, GENERIC_READ, share_all, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS),
                        _O_RDONLY);
}

// In binary mode, so that the C runtime neither changes line ends nor takes a Ctrl+Z for the end.
base::Result<int> FileSystemCalls::standardInput() {
    if (_setmode(0, _O_BINARY) < 0)
        return RuntimeFailure();
    return 0;
}

base::Result<std::size_t> FileSystemCalls::read(int fd, void* bytes, std::size_t count) {
    return Count([&] { return ::_read(fd, bytes, CountOf(count)); });
}

base::Result<std::size_t> FileSystemCalls::write(int fd, const void* bytes, std::size_t count) {
    return Count([&] { return ::_write(fd, bytes, CountOf(count)); });
}

base::Result<FileStatus> FileSystemCalls::status(int fd) {
    return StatusOfHandle(HandleOf(fd));
}

base::Result<> FileSystemCalls::changeOwner(int, unsigned, unsigned) {
    return {};
}

// A replaced file is never read-only (FileReplacement refuses one), and the new file is made writable.
base::Result<> FileSystemCalls::changeMode(int, unsigned) {
    return {};
}

base::Result<> FileSystemCalls::syncFile(int fd) {
    return Checked(FlushFileBuffers(HandleOf(fd)));
}

base::Result<> FileSystemCalls::close(int fd) {
    if (::_close(fd) != 0)
        return RuntimeFailure();
    return {};
}

base::Result<FileStatus> FileSystemCalls::status(const fs::path& path) {
    return StatusOfName(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

base::Result<FileStatus> FileSystemCalls::statusBehindLinks(const fs::path& path) {
    return StatusOfName(path, 0);
}

// The whole path of the file the links end at, which stands for the link's own target: a path put after
// a folder's with / replaces it when it is whole.
base::Result<fs::path> FileSystemCalls::linkTarget(const fs::path& path) {
    const HANDLE handle = Open(path, 0, share_all, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (handle == INVALID_HANDLE_VALUE)
        return LastFailure();
    std::wstring target(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()), 0);
    if (length >= target.size()) {
        target.resize(length);
        length = GetFinalPathNameByHandleW(handle, target.data(), static_cast<DWORD>(target.size()), 0);
    }
    const base::Failure failure = length == 0 ? LastFailure() : base::Failure{};
    CloseHandle(handle);
    if (length == 0)
        return failure;
    target.resize(length);
    // \\?\C:\folder\file, which every call takes, is C:\folder\file to a reader.
    if (target.starts_with(L"\\\\?\\") && target.size() > 6 && target[5] == L':')
        target.erase(0, 4);
    return fs::path(target);
}

bool FileSystemCalls::mayWrite(const fs::path& path) {
    return ::_waccess(path.c_str(), 2) == 0;
}

base::Result<> FileSystemCalls::link(const fs::path& existing, const fs::path& name) {
    return Checked(CreateHardLinkW(name.c_str(), existing.c_str(), nullptr));
}

// Replaces the old file, which std::rename does not do on Windows, and returns once the move is on the disk.
base::Result<> FileSystemCalls::rename(const fs::path& from, const fs::path& to) {
    return Checked(MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

base::Result<> FileSystemCalls::unlink(const fs::path& path) {
    return Checked(DeleteFileW(path.c_str()));
}

base::Result<> FileSystemCalls::makeFolder(const fs::path& path) {
    return Checked(CreateDirectoryW(path.c_str(), nullptr));
}

// A folder's entries have no flush of their own on Windows: the rename's MOVEFILE_WRITE_THROUGH has them on
// the disk already.
base::Result<int> FileSystemCalls::openFolder(const fs::path&) {
    return base::Failure{"Windows flushes no folder"};
}

base::Result<> FileSystemCalls::syncFolder(int) {
    return base::Failure{"Windows flushes no folder"};
}

// A file opened without sharing: no other process may open it while this one has it open, and the system
// closes it when the process ends. A lock file that this user may not write is opened to read.
base::Result<int, LockRefusal> FileSystemCalls::openLocked(const fs::path& path) {
    constexpr DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE handle = Open(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_ALWAYS, flags);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        handle = Open(path, GENERIC_READ, 0, OPEN_EXISTING, flags);
    if (handle == INVALID_HANDLE_VALUE) {
        const bool inUse = GetLastError() == ERROR_SHARING_VIOLATION;
        return LockRefusal{inUse, LastFailure().reason};
    }
    auto fd = DescriptorOf(handle, _O_RDWR);
    if (!fd)
        return LockRefusal{false, fd.error().reason};
    return *fd;
}

FileSystemCalls& SystemFileCalls() {
    static FileSystemCalls calls;
    return calls;
}
