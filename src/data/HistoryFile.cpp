#include "data/HistoryFile.h"

#include "data/HistoryTextReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

std::string LastError() {
    return std::strerror(errno);
}

// The field of every number a byte can hold, ",N" to ",NNN", in four bytes, and its length: formatting a
// number is then one copy of four bytes.
struct NumberField {
    std::array<char, 4> text{};
    std::uint8_t length = 0;
};

constexpr std::array<NumberField, 256> NumberFields = [] {
    std::array<NumberField, 256> fields{};
    for (unsigned n = 0; n < fields.size(); ++n) {
        NumberField& field = fields[n];
        field.text[field.length++] = ',';
        if (n >= 100)
            field.text[field.length++] = static_cast<char>('0' + n / 100);
        if (n >= 10)
            field.text[field.length++] = static_cast<char>('0' + n / 10 % 10);
        field.text[field.length++] = static_cast<char>('0' + n % 10);
    }
    return fields;
}();

// Room for the text of `draws` draws: each number is written as four bytes however many it needs, so a
// line may take up to this many before the next one overwrites what it did not need.
constexpr std::size_t FormattedCapacity(std::size_t draws) {
    return HistoryFileHeader.size() + 1 + draws * (IsoDateLength + NumbersPerDraw * 4 + 1);
}

// The text of the history from `out` on, in FormattedCapacity of room; returns the end of the text.
char* FormatHistory(std::span<const Draw> archive, char* out) {
    out = std::copy(HistoryFileHeader.begin(), HistoryFileHeader.end(), out);
    *out++ = '\n';
    DrawDateWalk walk;
    for (const Draw& draw : archive) {
        out = std::copy_n(walk.isoText().data(), IsoDateLength, out);
#pragma GCC unroll 5
        for (auto n : draw.numbers) {
            std::memcpy(out, NumberFields[n].text.data(), 4);
            out += NumberFields[n].length;
        }
        *out++ = '\n';
        walk.next();
    }
    return out;
}

// Writes the bytes from `from` up to `end`, however many calls that takes; false when one fails.
bool WriteAll(FileSystemCalls& calls, int fd, const char* from, const char* end) {
    while (from < end) {
        ssize_t n = calls.write(fd, from, static_cast<std::size_t>(end - from));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        from += n;
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    return path.parent_path().empty() ? "." : path.parent_path();
}

// A save writes "FOLDER/.NAME.XXXXXX", the Xs made unique by mkstemp.
constexpr std::string_view TemporarySuffix = "XXXXXX";

std::string TemporaryPrefixOf(const std::filesystem::path& path) {
    std::string prefix = ".";
    prefix += path.filename().string();
    prefix += '.';
    return prefix;
}

bool IsTemporaryOf(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + TemporarySuffix.size() || !name.starts_with(prefix))
        return false;
    name.remove_prefix(prefix.size());
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

} // namespace

std::string HistoryFault::text() const {
    if (line == 0)
        return file + ": " + reason;
    return file + ":" + std::to_string(line) + ": " + reason;
}

HistoryReadResult ParseHistoryText(std::string_view text, const std::string& fileName) {
    HistoryTextReader reader(fileName, text.size());
    reader.Read(text, true);
    return reader.Finish();
}

// Reads the file a piece at a time through one buffer, refusing at once what no valid history could be: a
// folder, or more bytes than the longest history the calendar dates. A buffer of the whole file would be
// fresh memory, whose pages cost more to fault in than the reads of the pieces.
HistoryReadResult ReadHistoryFile(const std::filesystem::path& path) {
    auto fault = [&](std::string reason) {
        return HistoryReadResult{{}, HistoryFault{path.string(), 0, std::move(reason)}};
    };
    auto tooLarge = [&] {
        return fault("larger than any valid history (more than " + std::to_string(MaximumHistoryFileBytes) +
                     " bytes)");
    };
    FileSystemCalls& calls = SystemFileCalls();
    int fd = calls.openToRead(path);
    if (fd < 0)
        return fault("cannot be read: " + LastError());
    struct Closer {
        FileSystemCalls& calls;
        int fd;
        ~Closer() { calls.close(fd); }
    } closer{calls, fd};
    FileStatus info;
    if (calls.status(fd, info) != 0)
        return fault("cannot be read: " + LastError());
    if (info.folder)
        return fault("is a folder, not a history file");
    const bool regular = info.regular;
    if (regular && info.size > MaximumHistoryFileBytes)
        return tooLarge();
    HistoryTextReader reader(path.string(), regular ? static_cast<std::size_t>(info.size) : 0);
    // Files of the kernel and pipes tell no size, so the read goes on to their end or past the limit, also
    // after a fault in their text. The buffer grows only for a line longer than itself.
    std::size_t capacity = 32 * 1024;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t kept = 0, total = 0;
    for (;;) {
        if (kept == capacity) {
            auto larger = std::make_unique_for_overwrite<char[]>(2 * capacity);
            std::memcpy(larger.get(), buffer.get(), kept);
            buffer = std::move(larger);
            capacity *= 2;
        }
        ssize_t n = calls.read(fd, buffer.get() + kept, capacity - kept);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fault("cannot be read: " + LastError());
        total += static_cast<std::size_t>(n);
        if (total > MaximumHistoryFileBytes)
            return tooLarge();
        const std::size_t length = kept + static_cast<std::size_t>(n);
        const std::size_t used = reader.Read(std::string_view(buffer.get(), length), n == 0);
        kept = reader.Faulted() ? 0 : length - used;
        std::memmove(buffer.get(), buffer.get() + used, kept);
        if (n == 0)
            return reader.Finish();
    }
}

std::string FormatHistoryText(std::span<const Draw> archive) {
    std::string text(FormattedCapacity(archive.size()), '\0');
    const char* end = FormatHistory(archive, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}

std::optional<std::string> WriteHistoryFile(const std::filesystem::path& path, std::span<const Draw> archive,
                                            FileSystemCalls& calls) {
    std::filesystem::path folder = FolderOf(path);
    std::filesystem::path temporary = folder / (TemporaryPrefixOf(path) + std::string(TemporarySuffix));
    int fd = calls.makeTemporary(temporary);
    if (fd < 0)
        return path.string() + ": cannot write in " + folder.string() + ": " + LastError();
    auto fail = [&](const char* step) {
        std::string reason = path.string() + ": " + step + ": " + LastError();
        if (fd >= 0)
            calls.close(fd);
        calls.unlink(temporary);
        return reason;
    };
    // One write of the whole text: on ext4 each write that extends a file costs the flush that follows
    // more than the pages of one buffer of the text cost to fault in (measured: ten writes of a tenth
    // take 0.2 ms longer, with the flush, than one).
    auto text = std::make_unique_for_overwrite<char[]>(FormattedCapacity(archive.size()));
    const char* end = FormatHistory(archive, text.get());
    if (!WriteAll(calls, fd, text.get(), end))
        return fail("cannot write");
    if (calls.changeMode(fd, 0644) != 0 || calls.syncFile(fd) != 0)
        return fail("cannot flush to disk");
    int closed = calls.close(fd);
    fd = -1;
    if (closed != 0)
        return fail("cannot write");
    if (calls.rename(temporary, path) != 0)
        return fail("cannot replace the file");
    // The file is in place already: a folder that cannot be flushed only leaves the rename to the system.
    int dir = calls.openFolder(folder);
    if (dir >= 0) {
        calls.syncFolder(dir);
        calls.close(dir);
    }
    return std::nullopt;
}

void RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::string prefix = TemporaryPrefixOf(path);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(path), error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        if (IsTemporaryOf(entry->path().filename().string(), prefix) && entry->is_regular_file(ignored))
            std::filesystem::remove(entry->path(), ignored);
    }
}
