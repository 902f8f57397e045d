#include "HistoryFile.h"

#include "DrawCalendar.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

std::optional<int> ParseNumber(std::string_view field) {
    int value = 0;
    if (field.empty() || field.size() > 2)
        return std::nullopt;
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc{} || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Checks one draw line against the draw it must hold; returns the reason when it does not.
std::optional<std::string> ParseDrawLine(std::string_view line, int drawIndex, Draw& draw) {
    auto fields = SplitFields(line);
    if (fields.size() != 1 + NumbersPerDraw)
        return "expected a date and 5 numbers, found " + std::to_string(fields.size()) + " fields";
    std::string expectedDate = IsoDateText(DateOfDraw(drawIndex));
    if (fields[0] != expectedDate)
        return "expected the draw of " + expectedDate + ", found '" + std::string(fields[0]) + "'";
    for (int i = 0; i < NumbersPerDraw; ++i) {
        auto number = ParseNumber(fields[1 + i]);
        if (!number || *number < LowestNumber || *number > HighestNumber)
            return "'" + std::string(fields[1 + i]) + "' is not a number from 1 to 35";
        for (int j = 0; j < i; ++j)
            if (draw.numbers[j] == *number)
                return "number " + std::to_string(*number) + " appears twice";
        draw.numbers[i] = static_cast<std::uint8_t>(*number);
    }
    return std::nullopt;
}

std::string LastError() {
    return std::strerror(errno);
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
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (lineNumber == 1) {
            if (line != HistoryFileHeader)
                return fail(1, "expected the header '" + std::string(HistoryFileHeader) + "'");
            continue;
        }
        if (line.empty())
            return fail(lineNumber, "empty line");
        int drawIndex = lineNumber - 2;
        if (drawIndex >= MaximumHistoryDraws)
            return fail(lineNumber, "more than " + std::to_string(MaximumHistoryDraws) + " draws");
        Draw draw;
        if (auto reason = ParseDrawLine(line, drawIndex, draw))
            return fail(lineNumber, *reason);
        result.archive.push_back(draw);
    }
    if (lineNumber == 0)
        return fail(0, "empty file");
    if (result.archive.size() < static_cast<std::size_t>(MinimumHistoryDraws))
        return fail(lineNumber, std::to_string(result.archive.size()) + " draws; a history needs at least " +
                                    std::to_string(MinimumHistoryDraws));
    return result;
}

HistoryReadResult ReadHistoryFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {{}, HistoryFault{path.string(), 0, "cannot be read: " + LastError()}};
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return {{}, HistoryFault{path.string(), 0, "cannot be read: " + LastError()}};
    return ParseHistoryText(content.str(), path.string());
}

std::string FormatHistoryText(std::span<const Draw> archive) {
    std::string text(HistoryFileHeader);
    text += '\n';
    for (std::size_t k = 0; k < archive.size(); ++k) {
        text += IsoDateText(DateOfDraw(static_cast<int>(k)));
        for (auto n : archive[k].numbers) {
            text += ',';
            text += std::to_string(n);
        }
        text += '\n';
    }
    return text;
}

std::optional<std::string> WriteHistoryFile(const std::filesystem::path& path,
                                            std::span<const Draw> archive) {
    std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    std::string temporary = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(temporary.data());
    if (fd < 0)
        return path.string() + ": cannot write in " + folder.string() + ": " + LastError();
    auto fail = [&](const char* step) {
        std::string reason = path.string() + ": " + step + ": " + LastError();
        if (fd >= 0)
            close(fd);
        unlink(temporary.c_str());
        return reason;
    };
    std::string text = FormatHistoryText(archive);
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail("cannot write");
        written += static_cast<std::size_t>(n);
    }
    if (fchmod(fd, 0644) != 0 || fsync(fd) != 0)
        return fail("cannot flush to disk");
    int closed = close(fd);
    fd = -1;
    if (closed != 0)
        return fail("cannot write");
    if (rename(temporary.c_str(), path.c_str()) != 0)
        return fail("cannot replace the file");
    int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    return std::nullopt;
}
