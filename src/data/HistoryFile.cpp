#include "data/HistoryFile.h"

#include "data/FileReplacement.h"
#include "data/FileSystemCalls.h"
#include "data/HistoryTextReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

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

namespace {

std::string NotAHistoryFile(FileKind kind) {
    return std::string("is ") + KindName(kind) + ", not a history file";
}

// Reads the open file, of what `info` says it is, a piece at a time through one buffer, refusing at once
// what no valid history could be: a folder, or more bytes than the longest history may take. A buffer of the
// whole file would be fresh memory, whose pages cost more to fault in than the reads of the pieces.
HistoryReadResult ReadOpenHistory(FileSystemCalls& calls, int fd, const std::string& name,
                                  HistoryFileKinds kinds, const FileStatus& info) {
    auto fault = [&](std::string reason) { return HistoryFault{name, 0, std::move(reason)}; };
    auto tooLarge = [&] {
        return fault("larger than any valid history (more than " + std::to_string(MaximumHistoryFileBytes) +
                     " bytes)");
    };
    if (info.kind == FileKind::Folder)
        return fault("is a folder, not a history file");
    const bool regular = info.kind == FileKind::Regular;
    if (!regular && kinds == HistoryFileKinds::PlainFileOnly)
        return fault(NotAHistoryFile(info.kind));
    if (regular && info.size > MaximumHistoryFileBytes)
        return tooLarge();
    HistoryTextReader reader(name, regular ? static_cast<std::size_t>(info.size) : 0);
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
        auto n = calls.read(fd, buffer.get() + kept, capacity - kept);
        if (!n)
            return fault("cannot be read: " + n.error().reason);
        total += *n;
        if (total > MaximumHistoryFileBytes)
            return tooLarge();
        const std::size_t length = kept + *n;
        const std::size_t used = reader.Read(std::string_view(buffer.get(), length), *n == 0);
        kept = reader.Faulted() ? 0 : length - used;
        std::memmove(buffer.get(), buffer.get() + used, kept);
        if (*n == 0)
            return reader.Finish();
    }
}

} // namespace

HistoryReadResult ReadHistoryFile(const std::filesystem::path& path, HistoryFileKinds kinds) {
    FileSystemCalls& calls = SystemFileCalls();
    // The history file in its place is never a device, which may do something when it is opened, and is
    // opened without waiting, so that a FIFO there is refused rather than waited on. A pipe to import from
    // is waited on, as any reader of it would.
    const bool plainOnly = kinds == HistoryFileKinds::PlainFileOnly;
    if (plainOnly) {
        auto status = calls.statusBehindLinks(path);
        if (status && status->kind != FileKind::Regular && status->kind != FileKind::Folder &&
            status->kind != FileKind::Missing)
            return HistoryFault{path.string(), 0, NotAHistoryFile(status->kind)};
    }
    auto opened = calls.openToRead(path, plainOnly ? OpenWaiting::Never : OpenWaiting::WaitForAWriter);
    if (!opened)
        return HistoryFault{path.string(), 0, "cannot be read: " + opened.error().reason};
    struct Closer {
        FileSystemCalls& calls;
        int fd;
        ~Closer() { (void)calls.close(fd); }
    } closer{calls, *opened};
    auto info = calls.status(*opened);
    if (!info)
        return HistoryFault{path.string(), 0, "cannot be read: " + info.error().reason};
    return ReadOpenHistory(calls, *opened, path.string(), kinds, *info);
}

HistoryReadResult ReadHistoryFromStandardInput() {
    FileSystemCalls& calls = SystemFileCalls();
    const std::string name = "standard input";
    auto input = calls.standardInput();
    if (!input)
        return HistoryFault{name, 0, "cannot be read: " + input.error().reason};
    // What the system cannot say of its standard input (Wine, of a file given to it) is read as a stream.
    auto info = calls.status(*input);
    return ReadOpenHistory(calls, *input, name, HistoryFileKinds::AlsoPipesAndDevices,
                           info ? *info : FileStatus{FileKind::Fifo});
}

std::string FormatHistoryText(std::span<const Draw> archive) {
    std::string text(FormattedCapacity(archive.size()), '\0');
    const char* end = FormatHistory(archive, text.data());
    text.resize(static_cast<std::size_t>(end - text.data()));
    return text;
}
