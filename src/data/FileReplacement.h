#pragma once

#include "base/Result.h"
#include "data/FileSystemCalls.h"

#include <filesystem>
#include <optional>
#include <string_view>

// Files replaced as one step: the new bytes go to a temporary file beside the old one, are flushed to the
// disk and renamed over it, and the folder is flushed; a failure at any step leaves the old file as it was.

// "a folder", "a FIFO", "a device", ...: what a kind of file is called in a sentence.
const char* KindName(FileKind kind);

// The file a path names once its symbolic links are followed (a link's target, that target's target, ...),
// or the path itself when it is no link. The file need not exist.
base::Result<std::filesystem::path> FileBehindLinks(const std::filesystem::path& path,
                                                    FileSystemCalls& calls = SystemFileCalls());

// Makes the folder and every missing folder above it; each one made is flushed in its parent, so that a
// file written and flushed in it later cannot be lost with the folder.
base::Result<> MakeFolders(const std::filesystem::path& folder, FileSystemCalls& calls = SystemFileCalls());

// Replaces the file at `file` (no symbolic link: see FileBehindLinks), or makes it, with `bytes`. The new
// file keeps the old one's permissions and, where the system lets it, its owner; a new one gets 0666 less
// the umask. A read-only file, a folder or any other kind of file is refused. With `backup`, the old file,
// if any, is kept under that name (in the same folder), as safely as the new one is written.
base::Result<> ReplaceFile(const std::filesystem::path& file, std::string_view bytes,
                           const std::optional<std::filesystem::path>& backup = std::nullopt,
                           FileSystemCalls& calls = SystemFileCalls());

// Where WriteAsCopyWould wrote: a plain file it made or replaced, or a device or a FIFO it wrote into.
enum class WrittenInto { File, Stream };

// Writes `bytes` to `path` as cp writes its copy there, but safely: a device or a FIFO (or a symbolic link
// to one) is written into, a plain file (or a link to one) is replaced as ReplaceFile does it, never a
// device by a file renamed over it; a folder or a socket is refused.
base::Result<WrittenInto> WriteAsCopyWould(const std::filesystem::path& path, std::string_view bytes,
                                           FileSystemCalls& calls = SystemFileCalls());

// Whether a name in a folder is one of the temporary files that replacing `file` makes there.
bool IsTemporaryOf(std::string_view name, const std::filesystem::path& file);

// Removes the temporary files that replacements of `file` killed part way left beside it; nothing else. Only
// a holder of the file's lock may call it: any other replacement of the file would be still running.
void RemoveStaleTemporaries(const std::filesystem::path& file);
