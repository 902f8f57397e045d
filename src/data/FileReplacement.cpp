#include "data/FileReplacement.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& path) {
    return path.parent_path().empty() ? "." : path.parent_path();
}

// A temporary file of a replacement of FOLDER/NAME is FOLDER/.NAME.pelk-save-XXXXXXXXXXXXXXXX, the Xs 16
// random hexadecimal digits: a name that nothing but this program makes, so that only those are removed.
constexpr std::string_view TemporaryMark = ".pelk-save-";
constexpr std::size_t RandomDigits = 16;

std::string TemporaryPrefixOf(const fs::path& file) {
    std::string prefix = ".";
    prefix += file.filename().string();
    prefix += TemporaryMark;
    return prefix;
}

fs::path NewTemporaryOf(const fs::path& file) {
    std::random_device random;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string name = TemporaryPrefixOf(file);
    for (std::size_t k = 0; k < RandomDigits; ++k)
        name += "0123456789abcdef"[digit(random)];
    // Made from UTF-8, which path::string() gives on every system, where a plain string would be read in
    // the system's narrow encoding, not UTF-8 on Windows.
    return FolderOf(file) / std::u8string(name.begin(), name.end());
}

std::string Octal(unsigned permissions) {
    char text[12];
    std::snprintf(text, sizeof text, "%04o", permissions);
    return text;
}

// The file in place, if any, and whether it may be replaced.
base::Result<FileStatus> ReplaceableStatus(const fs::path& file, FileSystemCalls& calls) {
    auto status = calls.status(file);
    if (!status)
        return base::Failure{file.string() + ": cannot be replaced: " + status.error().reason};
    if (status->kind == FileKind::Missing)
        return status;
    if (status->kind != FileKind::Regular)
        return base::Failure{file.string() + " is " + KindName(status->kind) + ", not a file to replace"};
    if ((status->permissions & 0222) == 0)
        return base::Failure{file.string() + " is read-only (mode " + Octal(status->permissions) +
                             "): it is left as it is; make it writable (chmod u+w) to replace it"};
    if (!calls.mayWrite(file))
        return base::Failure{file.string() + " may not be written by this user: it is left as it is"};
    return status;
}

base::Failure Failed(const fs::path& file, const std::string& step, const base::Failure& why) {
    return base::Failure{file.string() + ": " + step + ": " + why.reason};
}

// Writes all the bytes, however many calls that takes.
base::Result<> WriteAll(FileSystemCalls& calls, int fd, std::string_view bytes, const fs::path& file) {
    while (!bytes.empty()) {
        auto written = calls.write(fd, bytes.data(), bytes.size());
        if (!written)
            return Failed(file, "cannot write", written.error());
        if (*written == 0)
            return base::Failure{file.string() + ": cannot write: nothing was written"};
        bytes.remove_prefix(*written);
    }
    return {};
}

// A new file made for a replacement and not yet renamed into place; removed unless it is.
class Temporary {
  public:
    explicit Temporary(FileSystemCalls& calls) : m_calls(calls) {}
    ~Temporary() {
        if (m_fd >= 0)
            (void)m_calls.close(m_fd);
        if (!m_path.empty())
            (void)m_calls.unlink(m_path);
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    const fs::path& path() const { return m_path; }

    // Makes the temporary file of a replacement of `file`, with `bytes` in it on the disk, and closes it;
    // it takes the old file's permissions and owner when there is one.
    base::Result<> Write(const fs::path& file, std::string_view bytes, const FileStatus& old) {
        const fs::path name = NewTemporaryOf(file);
        auto fd = m_calls.createNew(name, 0666);
        if (!fd)
            return Failed(file, "cannot write in " + FolderOf(file).string(), fd.error());
        m_fd = *fd;
        m_path = name;
        if (old.kind == FileKind::Regular) {
            // The owner goes first, for a change of owner takes the set-user-ID bits away. Only the owner's
            // own processes and root may give a file away, so the others make it theirs.
            (void)m_calls.changeOwner(m_fd, old.owner, old.group);
            if (auto changed = m_calls.changeMode(m_fd, old.permissions); !changed)
                return Failed(file, "cannot keep its permissions", changed.error());
        }
        if (auto written = WriteAll(m_calls, m_fd, bytes, file); !written)
            return written;
        if (auto synced = m_calls.syncFile(m_fd); !synced)
            return Failed(file, "cannot flush to disk", synced.error());
        auto closed = m_calls.close(m_fd);
        m_fd = -1;
        if (!closed)
            return Failed(file, "cannot write", closed.error());
        return {};
    }

    // Makes the temporary file another name of `file` itself.
    base::Result<> Link(const fs::path& file) {
        const fs::path name = NewTemporaryOf(file);
        if (auto linked = m_calls.link(file, name); !linked)
            return linked;
        m_path = name;
        m_linked = true;
        return {};
    }

    // Renames the temporary file to `target`, which it replaces. A rename onto another name of the same
    // file does nothing (a save killed between keeping the backup and replacing the file leaves the
    // backup and the file one file), so a second name is removed in any case.
    base::Result<> Rename(const fs::path& target) {
        if (auto renamed = m_calls.rename(m_path, target); !renamed)
            return renamed;
        if (!m_linked)
            m_path.clear();
        return {};
    }

  private:
    FileSystemCalls& m_calls;
    int m_fd = -1;
    fs::path m_path;
    bool m_linked = false;
};

base::Result<std::string> ReadWhole(const fs::path& file, FileSystemCalls& calls) {
    auto fd = calls.openToRead(file, OpenWaiting::Never);
    if (!fd)
        return fd.error();
    std::string bytes;
    std::vector<char> piece(64 * 1024);
    for (;;) {
        auto n = calls.read(*fd, piece.data(), piece.size());
        if (!n || *n == 0) {
            (void)calls.close(*fd);
            if (!n)
                return n.error();
            return bytes;
        }
        bytes.append(piece.data(), *n);
    }
}

// Keeps the file in place under the backup's name too, before the new file takes its own: a second name
// of the same file, or where the file system has none, a copy written as safely as the new file.
base::Result<> KeepBackup(const fs::path& file, const FileStatus& old, const fs::path& backup,
                          FileSystemCalls& calls) {
    auto failed = [&](const base::Failure& why) {
        return base::Failure{file.string() + ": cannot keep the previous file as " + backup.string() + ": " +
                             why.reason};
    };
    Temporary second(calls);
    if (second.Link(file)) {
        if (auto renamed = second.Rename(backup); !renamed)
            return failed(renamed.error());
        return {};
    }
    auto bytes = ReadWhole(file, calls);
    if (!bytes)
        return failed(bytes.error());
    Temporary copy(calls);
    if (auto written = copy.Write(file, *bytes, old); !written)
        return failed(written.error());
    if (auto renamed = copy.Rename(backup); !renamed)
        return failed(renamed.error());
    return {};
}

void SyncFolder(const fs::path& folder, FileSystemCalls& calls) {
    // The files are in place already: a folder that cannot be flushed only leaves the renames to the system.
    if (auto fd = calls.openFolder(folder)) {
        (void)calls.syncFolder(*fd);
        (void)calls.close(*fd);
    }
}

} // namespace

const char* KindName(FileKind kind) {
    switch (kind) {
    case FileKind::Folder:
        return "a folder";
    case FileKind::Fifo:
        return "a FIFO";
    case FileKind::Device:
        return "a device";
    case FileKind::Socket:
        return "a socket";
    case FileKind::SymbolicLink:
        return "a symbolic link";
    case FileKind::Missing:
    case FileKind::Regular:
        break;
    }
    return "a file";
}

base::Result<fs::path> FileBehindLinks(const fs::path& path, FileSystemCalls& calls) {
    fs::path file = path;
    // As many links as the system itself follows in one path (Linux's MAXSYMLINKS).
    for (int links = 0; links <= 40; ++links) {
        auto status = calls.status(file);
        if (!status)
            return base::Failure{file.string() + ": " + status.error().reason};
        if (status->kind != FileKind::SymbolicLink)
            return file;
        auto target = calls.linkTarget(file);
        if (!target)
            return base::Failure{file.string() + ": " + target.error().reason};
        file = FolderOf(file) / *target;
    }
    return base::Failure{path.string() + ": too many levels of symbolic links"};
}

base::Result<> MakeFolders(const fs::path& folder, FileSystemCalls& calls) {
    if (folder.empty())
        return {};
    auto cannot = [&](const std::string& why) {
        return base::Failure{folder.string() + ": cannot make the folder: " + why};
    };
    auto status = calls.statusBehindLinks(folder);
    if (!status)
        return cannot(status.error().reason);
    if (status->kind == FileKind::Folder)
        return {};
    if (status->kind != FileKind::Missing)
        return cannot(std::string(KindName(status->kind)) + " is in its place");
    const fs::path parent = folder.parent_path();
    if (parent != folder) {
        if (auto made = MakeFolders(parent, calls); !made)
            return made;
    }
    if (auto made = calls.makeFolder(folder); !made)
        return cannot(made.error().reason);
    SyncFolder(FolderOf(folder), calls);
    return {};
}

base::Result<> ReplaceFile(const fs::path& file, std::string_view bytes,
                           const std::optional<fs::path>& backup, FileSystemCalls& calls) {
    auto old = ReplaceableStatus(file, calls);
    if (!old)
        return old.error();
    // The new text is on the disk before anything else changes: what fails most often, a full disk, then
    // changes nothing.
    Temporary temporary(calls);
    if (auto written = temporary.Write(file, bytes, *old); !written)
        return written;
    if (backup && old->kind == FileKind::Regular) {
        if (auto kept = KeepBackup(file, *old, *backup, calls); !kept)
            return kept;
    }
    if (auto renamed = temporary.Rename(file); !renamed)
        return base::Failure{file.string() + ": cannot replace the file: " + renamed.error().reason};
    SyncFolder(FolderOf(file), calls);
    return {};
}

base::Result<WrittenInto> WriteAsCopyWould(const fs::path& path, std::string_view bytes,
                                           FileSystemCalls& calls) {
    auto status = calls.statusBehindLinks(path);
    if (!status)
        return Failed(path, "cannot be written", status.error());
    switch (status->kind) {
    case FileKind::Fifo:
    case FileKind::Device: {
        auto fd = calls.openToWrite(path);
        if (!fd)
            return Failed(path, "cannot be written", fd.error());
        auto written = WriteAll(calls, *fd, bytes, path);
        auto closed = calls.close(*fd);
        if (!written)
            return written.error();
        if (!closed)
            return Failed(path, "cannot write", closed.error());
        return WrittenInto::Stream;
    }
    case FileKind::Folder:
    case FileKind::Socket:
        return base::Failure{path.string() + " is " + KindName(status->kind) + ", not a file to write"};
    case FileKind::Missing:
    case FileKind::Regular:
    case FileKind::SymbolicLink:
        break;
    }
    auto file = FileBehindLinks(path, calls);
    if (!file)
        return file.error();
    if (auto replaced = ReplaceFile(*file, bytes, std::nullopt, calls); !replaced)
        return replaced.error();
    return WrittenInto::File;
}

bool IsTemporaryOf(std::string_view name, const fs::path& file) {
    const std::string prefix = TemporaryPrefixOf(file);
    if (name.size() != prefix.size() + RandomDigits || !name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void RemoveStaleTemporaries(const fs::path& file) {
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(file), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryOf(entry->path().filename().string(), file) && entry->is_regular_file(ignored))
            fs::remove(entry->path(), ignored);
    }
}
