#include "data/HistoryTextReader.h"

#include "base/QuotedBytes.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// The shortest draw line: a date, five one-digit numbers and a line end.
constexpr std::size_t ShortestDrawLine = IsoDateLength + NumbersPerDraw * 2 + 1;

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

// Reads ",N" or ",NN" at `p` and moves past it, and sets `bad` when the bytes are neither. No branch
// depends on which of the two it is: one- and two-digit numbers follow no pattern a processor could learn,
// and a guess missed on every other field would cost more than the reading.
unsigned ReadNumberField(const char*& p, bool& bad) {
    const unsigned tens = static_cast<unsigned char>(p[1]) - '0';
    const unsigned units = static_cast<unsigned char>(p[2]) - '0';
    const unsigned twoDigits = units <= 9;
    bad |= (p[0] != ',') | (tens > 9);
    p += 2 + twoDigits;
    return tens + twoDigits * (tens * 9 + units);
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
    bool bad = false;
#pragma GCC unroll 5
    for (unsigned& number : numbers) {
        number = ReadNumberField(p, bad);
        const std::uint64_t bit = std::uint64_t{1} << (number & 63);
        bad |= (number - LowestNumber > HighestNumber - LowestNumber) | ((seen & bit) != 0);
        seen |= bit;
    }
    if (bad)
        return 0;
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
        return "expected the draw of " + std::string(walk.isoText()) + ", found " + base::QuotedBytes(date);
    for (int i = 0; i < NumbersPerDraw; ++i) {
        std::size_t start = comma + 1;
        comma = line.find(',', start);
        std::string_view field = line.substr(start, comma - start);
        auto number = ParseNumber(field);
        if (!number || *number < LowestNumber || *number > HighestNumber)
            return base::QuotedBytes(field) + " is not a number from 1 to 35";
        for (int j = 0; j < i; ++j)
            if (draw.numbers[j] == *number)
                return "number " + std::to_string(*number) + " appears twice";
        draw.numbers[i] = static_cast<std::uint8_t>(*number);
    }
    return std::nullopt;
}

// The line at the start of `text` without its line end, and the text after it, when the line is whole:
// it ends in a line end, or the text is the last of the file.
std::optional<std::string_view> TakeLine(std::string_view& text, bool last) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos && !last)
        return std::nullopt;
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

HistoryTextReader::HistoryTextReader(std::string fileName, std::size_t expectedBytes)
    : m_fileName(std::move(fileName)) {
    m_archive.reserve(std::min(expectedBytes / ShortestDrawLine + 1, std::size_t{MaximumHistoryDraws}));
}

std::size_t HistoryTextReader::Fail(int line, std::string reason) {
    m_archive.clear();
    m_fault = HistoryFault{m_fileName, line, std::move(reason)};
    return 0;
}

std::size_t HistoryTextReader::Read(std::string_view piece, bool last) {
    if (Faulted())
        return 0;
    std::string_view text = piece;
    if (!m_headerRead) {
        if (!last && text.find('\n') == std::string_view::npos)
            return 0;
        if (text.starts_with(ByteOrderMark))
            text.remove_prefix(ByteOrderMark.size());
        if (text.empty())
            return Fail(0, "empty file");
        if (*TakeLine(text, true) != HistoryFileHeader)
            return Fail(1, "expected the header '" + std::string(HistoryFileHeader) + "'");
        m_headerRead = true;
    }
    std::vector<Draw>& archive = m_archive;
    while (!text.empty()) {
        Draw draw;
        std::size_t length =
            m_walk.drawIndex() < MaximumHistoryDraws ? ReadSoundDrawLine(text, m_walk.isoText(), draw) : 0;
        if (length > 0) {
            text.remove_prefix(length);
            ++m_lineNumber;
        } else {
            std::optional<std::string_view> line = TakeLine(text, last);
            if (!line)
                break; // the line goes on in the next piece
            ++m_lineNumber;
            if (line->empty())
                return Fail(m_lineNumber, "empty line");
            if (m_walk.drawIndex() >= MaximumHistoryDraws)
                return Fail(m_lineNumber, "more than " + std::to_string(MaximumHistoryDraws) + " draws");
            if (auto reason = ParseDrawLine(*line, m_walk, draw))
                return Fail(m_lineNumber, *reason);
        }
        archive.push_back(draw);
        m_walk.next();
    }
    return piece.size() - text.size();
}

HistoryReadResult HistoryTextReader::Finish() {
    if (!Faulted() && m_archive.size() < static_cast<std::size_t>(MinimumHistoryDraws))
        Fail(m_lineNumber, std::to_string(m_archive.size()) + " draws; a history needs at least " +
                               std::to_string(MinimumHistoryDraws));
    if (m_fault)
        return std::move(*m_fault);
    return std::move(m_archive);
}
