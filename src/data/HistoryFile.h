#pragma once

#include "base/Result.h"
#include "data/Draw.h"
#include "data/DrawCalendar.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The history as a text file: a header line "date,n1,n2,n3,n4,n5", then one line per draw in draw order,
// the ISO date of the draw and its five numbers in stored order.

inline constexpr std::string_view HistoryFileHeader = "date,n1,n2,n3,n4,n5";

// The fewest draws a history may hold (a full ring) and the most: every draw up to Thursday 25 February 2100.
inline constexpr int MinimumHistoryDraws = RingSize;
inline constexpr int MaximumHistoryDraws = 11367;

// The longest valid file: a byte order mark, CRLF line ends, and every number written with two digits.
inline constexpr std::size_t LongestDrawLine = IsoDateLength + NumbersPerDraw * 3 + 2;
inline constexpr std::size_t MaximumHistoryFileBytes =
    3 + HistoryFileHeader.size() + 2 + MaximumHistoryDraws * LongestDrawLine;

struct HistoryFault {
    std::string file;
    int line = 0; // 0 when the fault is the file as a whole
    std::string reason;

    std::string text() const;
};

// The draws of a history text, or its fault.
using HistoryReadResult = base::Result<std::vector<Draw>, HistoryFault>;

HistoryReadResult ParseHistoryText(std::string_view text, const std::string& fileName);

// What a history may be read from: the history file itself is a plain file and nothing else, so that a FIFO
// or a device in its place is refused at once rather than waited on; a file to import may also be a pipe
// or a device that brings the text.
enum class HistoryFileKinds { PlainFileOnly, AlsoPipesAndDevices };

HistoryReadResult ReadHistoryFile(const std::filesystem::path& path,
                                  HistoryFileKinds kinds = HistoryFileKinds::PlainFileOnly);
// The same for a history that comes on standard input, which its faults name "standard input".
HistoryReadResult ReadHistoryFromStandardInput();

std::string FormatHistoryText(std::span<const Draw> archive);
