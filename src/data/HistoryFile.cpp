#include "HistoryFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t QuotedBytesAtMost = 40;
// The shortest draw line: a date, five one-digit numbers and a line end.
constexpr std::size_t ShortestDrawLine = IsoDateLength + NumbersPerDraw * 2 + 1;

std::string LastError() {
    return std::strerror(errno);
}

// Bytes of the file as a message shows them: quoted, at most 40 of them, anything outside printable ASCII
// as \xNN, so that a NUL cannot cut the message short nor a control character reach the terminal.
std::string Quoted(std::string_view bytes) {
    constexpr const char* HexDigits = "0123456789abcdef";
    std::string text = "'";
    for (unsigned char c : bytes.substr(0, QuotedBytesAtMost)) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            text += "\\x";
            text += HexDigits[c >> 4];
            text += HexDigits[c & 0xF];
        }
    }
    text += '\'';
    if (bytes.size() > QuotedBytesAtMost)
        text += "...";
    return text;
}

// One or two decimal digits.
std::optional<int> ParseNumber(std::string_view field) {
    if (field.empty() || field.size() > 2)
        return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Reads ",N" or ",NN" at `p` and moves past it; 0 (no number of a draw) when the bytes are neither.
unsigned ReadNumberField(const char*& p) {
    unsigned tens = static_cast<unsigned char>(p[1]) - '0';
    if (p[0] != ',' || tens > 9)
        return 0;
    unsigned units = static_cast<unsigned char>(p[2]) - '0';
    if (units > 9) {
        p += 2;
        return tens;
    }
    p += 3;
    return tens * 10 + units;
}

// The common case, a sound draw line and its line end, in one pass over its bytes. Returns the bytes read,
// or 0 to send the line to ParseDrawLine, which finds the reason (or reads the line after all). The pass
// looks at most LongestDrawLine bytes ahead, so it runs only where that many remain. The numbers are kept
// apart from `draw` until all are read: a byte written there could be any byte read, for all the compiler
// knows, and every value would be fetched again.
std::size_t ReadSoundDrawLine(std::string_view text, std::string_view date, Draw& draw) {
    if (text.size() < LongestDrawLine || std::memcmp(text.data(), date.data(), IsoDateLength) != 0)
        return 0;
    const char* p = text.data() + IsoDateLength;
    std::array<unsigned, NumbersPerDraw> numbers{};
    std::uint64_t seen = 0;
#pragma GCC unroll 5
    for (unsigned& number : numbers) {
        number = ReadNumberField(p);
        std::uint64_t bit = std::uint64_t{1} << (number & 63);
        if (number - LowestNumber > HighestNumber - LowestNumber || (seen & bit) != 0)
            return 0;
        seen |= bit;
    }
    std::size_t length = static_cast<std::size_t>(p - text.data());
    if (p[0] == '\n')
        length += 1;
    else if (p[0] == '\r' && p[1] == '\n')
        length += 2;
    else
        return 0;
    for (int i = 0; i < NumbersPerDraw; ++i)
        draw.numbers[i] = static_cast<std::uint8_t>(numbers[i]);
    return length;
}

// Checks one draw line against the draw the walk has reached; returns the reason when it does not hold it.
std::optional<std::string> ParseDrawLine(std::string_view line, const DrawDateWalk& walk, Draw& draw) {
    std::size_t fields = 1 + static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
    if (fields != 1 + NumbersPerDraw)
        return "expected a date and 5 numbers, found " + std::to_string(fields) + " fields";
    std::size_t comma = line.find(',');
    std::string_view date = line.substr(0, comma);
    if (date != walk.isoText())
        return "expected the draw of " + std::string(walk.isoText()) + ", found " + Quoted(date);
    for (int i = 0; i < NumbersPerDraw; ++i) {
        std::size_t start = comma + 1;
        comma = line.find(',', start);
        std::string_view field = line.substr(start, comma - start);
        auto number = ParseNumber(field);
        if (!number || *number < LowestNumber || *number > HighestNumber)
            return Quoted(field) + " is not a number from 1 to 35";
        for (int j = 0; j < i; ++j)
            if (draw.numbers[j] == *number)
                return "number " + std::to_string(*number) + " appears twice";
        draw.numbers[i] = static_cast<std::uint8_t>(*number);
    }
    return std::nullopt;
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

// The text of a history in a buffer that nothing fills before the text is written into it.
struct FormattedHistory {
    std::unique_ptr<char[]> bytes;
    std::size_t length = 0;
};

FormattedHistory FormatHistory(std::span<const Draw> archive) {
    // Each number is written as four bytes however many it needs, so a line may take up to this many
    // before the next one overwrites what it did not need.
    constexpr std::size_t WidestLine = IsoDateLength + NumbersPerDraw * 4 + 1;
    FormattedHistory text{
        std::make_unique_for_overwrite<char[]>(HistoryFileHeader.size() + 1 + archive.size() * WidestLine)};
    char* out = std::copy(HistoryFileHeader.begin(), HistoryFileHeader.end(), text.bytes.get());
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
    text.length = static_cast<std::size_t>(out - text.bytes.get());
    return text;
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
    HistoryReadResult result;
    auto fail = [&](int line, std::string reason) {
        result.archive.clear();
        result.fault = HistoryFault{fileName, line, std::move(reason)};
        return result;
    };
    auto takeLine = [&text] {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        return line;
    };
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    if (text.empty())
        return fail(0, "empty file");
    if (takeLine() != HistoryFileHeader)
        return fail(1, "expected the header '" + std::string(HistoryFileHeader) + "'");
    result.archive.reserve(std::min(text.size() / ShortestDrawLine + 1, std::size_t{MaximumHistoryDraws}));
    DrawDateWalk walk;
    int lineNumber = 1;
    while (!text.empty()) {
        ++lineNumber;
        Draw draw;
        std::size_t length =
            walk.drawIndex() < MaximumHistoryDraws ? ReadSoundDrawLine(text, walk.isoText(), draw) : 0;
        if (length > 0) {
            text.remove_prefix(length);
        } else {
            std::string_view line = takeLine();
            if (line.empty())
                return fail(lineNumber, "empty line");
            if (walk.drawIndex() >= MaximumHistoryDraws)
                return fail(lineNumber, "more than " + std::to_string(MaximumHistoryDraws) + " draws");
            if (auto reason = ParseDrawLine(line, walk, draw))
                return fail(lineNumber, *reason);
        }
        result.archive.push_back(draw);
        walk.next();
    }
    if (result.archive.size() < static_cast<std::size_t>(MinimumHistoryDraws))
        return fail(lineNumber, std::to_string(result.archive.size()) + " draws; a history needs at least " +
                                    std::to_string(MinimumHistoryDraws));
    return result;
}

// Reads the file whole in one buffer, refusing at once what no valid history could be: a folder, or more
// bytes than the longest history the calendar dates.
HistoryReadResult ReadHistoryFile(const std::filesystem::path& path) {
    auto fault = [&](std::string reason) {
        return HistoryReadResult{{}, HistoryFault{path.string(), 0, std::move(reason)}};
    };
    auto tooLarge = [&] {
        return fault("larger than any valid history (more than " + std::to_string(MaximumHistoryFileBytes) +
                     " bytes)");
    };
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fault("cannot be read: " + LastError());
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return fault("cannot be read: " + LastError());
    if (S_ISDIR(info.st_mode))
        return fault("is a folder, not a history file");
    if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > MaximumHistoryFileBytes)
        return tooLarge();
    // Files of the kernel and pipes tell no size, so the read goes on to their end or one byte past the
    // limit. Pages of the buffer that no byte reaches are never touched.
    constexpr std::size_t Capacity = MaximumHistoryFileBytes + 1;
    auto buffer = std::make_unique_for_overwrite<char[]>(Capacity);
    std::size_t length = 0;
    while (length < Capacity) {
        ssize_t n = read(fd, buffer.get() + length, Capacity - length);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fault("cannot be read: " + LastError());
        if (n == 0)
            break;
        length += static_cast<std::size_t>(n);
    }
    if (length == Capacity)
        return tooLarge();
    return ParseHistoryText(std::string_view(buffer.get(), length), path.string());
}

std::string FormatHistoryText(std::span<const Draw> archive) {
    FormattedHistory formatted = FormatHistory(archive);
    return std::string(formatted.bytes.get(), formatted.length);
}

std::optional<std::string> WriteHistoryFile(const std::filesystem::path& path, std::span<const Draw> archive,
                                            FileSystemCalls& calls) {
    std::filesystem::path folder = FolderOf(path);
    std::string temporary = (folder / (TemporaryPrefixOf(path) + std::string(TemporarySuffix))).string();
    int fd = calls.makeTemporary(temporary.data());
    if (fd < 0)
        return path.string() + ": cannot write in " + folder.string() + ": " + LastError();
    auto fail = [&](const char* step) {
        std::string reason = path.string() + ": " + step + ": " + LastError();
        if (fd >= 0)
            calls.close(fd);
        calls.unlink(temporary.c_str());
        return reason;
    };
    FormattedHistory text = FormatHistory(archive);
    std::size_t written = 0;
    while (written < text.length) {
        ssize_t n = calls.write(fd, text.bytes.get() + written, text.length - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("cannot write");
        written += static_cast<std::size_t>(n);
    }
    if (calls.changeMode(fd, 0644) != 0 || calls.syncFile(fd) != 0)
        return fail("cannot flush to disk");
    int closed = calls.close(fd);
    fd = -1;
    if (closed != 0)
        return fail("cannot write");
    if (calls.rename(temporary.c_str(), path.c_str()) != 0)
        return fail("cannot replace the file");
    // The file is in place already: a folder that cannot be flushed only leaves the rename to the system.
    int dir = calls.openFolder(folder.c_str());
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
