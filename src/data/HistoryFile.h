#pragma once

#include "data/Draw.h"
#include "data/DrawCalendar.h"
#include "data/FileSystemCalls.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The history as a text file: a header line "date,n1,n2,n3,n4,n5", then one line per draw in draw order,
// the ISO date of the draw and its five numbers in stored order.

inline constexpr std::string_view HistoryFileHeader = "date,n1,n2,n3,n4,n5";

// The fewest draws a history may hold (a full ring) and the most the calendar dates exactly.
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

struct HistoryReadResult {
    std::vector<Draw> archive;
    std::optional<HistoryFault> fault;
};

HistoryReadResult ParseHistoryText(std::string_view text, const std::string& fileName);
HistoryReadResult ReadHistoryFile(const std::filesystem::path& path);

std::string FormatHistoryText(std::span<const Draw> archive);

// Replaces the file as one step: a temporary file in the same folder, flushed, renamed over the old one,
// then the folder flushed. On failure the old file is left as it was and the reason is returned.
std::optional<std::string> WriteHistoryFile(const std::filesystem::path& path, std::span<const Draw> archive,
                                            FileSystemCalls& calls = SystemFileCalls());

// Removes the temporary files that saves of `path` killed part way left in its folder. Only a holder of the
// history's lock may call it: any other save of the file would be still running.
void RemoveStaleTemporaries(const std::filesystem::path& path);
