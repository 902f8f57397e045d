// The history text reader on any bytes. Read a few bytes at a time, as a pipe may bring them, the text
// must give the same draws or the same fault as read whole. What it accepts must be a history: at least a
// full ring of draws and no more than the calendar dates, each of five distinct numbers 1..35 (checked here
// on their own, not by the reader's rules). The text is then written out again in the writer's form, and
// that must read back to the same draws and write out to itself.

#include "data/HistoryFile.h"
#include "data/HistoryTextReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fail(const char* what, const HistoryReadResult& read) {
    std::fprintf(stderr, "%s%s%s\n", what, read ? "" : ": ", read ? "" : read.error().text().c_str());
    std::abort();
}

bool IsHistory(const std::vector<Draw>& archive) {
    if (archive.size() < MinimumHistoryDraws || archive.size() > MaximumHistoryDraws)
        return false;
    for (const Draw& draw : archive) {
        bool seen[HighestNumber + 1] = {};
        for (std::uint8_t number : draw.numbers) {
            if (number < LowestNumber || number > HighestNumber || seen[number])
                return false;
            seen[number] = true;
        }
    }
    return true;
}

// The text given to the reader `step` bytes at a time, each piece after what the last one left unread.
HistoryReadResult ReadInPieces(std::string_view text, std::size_t step) {
    HistoryTextReader reader("fuzz", 0);
    std::string kept;
    for (std::size_t at = 0;; at += step) {
        const bool last = at >= text.size();
        if (!last)
            kept.append(text.substr(at, step));
        kept.erase(0, reader.Read(kept, last));
        if (last)
            return reader.Finish();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HistoryReadResult read = ParseHistoryText(text, "fuzz");
    const HistoryReadResult pieces = ReadInPieces(text, 1 + size % 29);
    if (pieces.ok() != read.ok() ||
        (read ? pieces.value() != read.value() : pieces.error().text() != read.error().text()))
        Fail("read in pieces, the text reads otherwise", pieces);
    if (!read)
        return 0;
    if (!IsHistory(read.value()))
        Fail("an accepted text is no history", read);

    const std::string written = FormatHistoryText(read.value());
    const HistoryReadResult again = ParseHistoryText(written, "written");
    if (!again)
        Fail("the written form of an accepted history is refused", again);
    if (again.value() != read.value())
        Fail("the written form reads back to other draws", again);
    if (FormatHistoryText(again.value()) != written)
        Fail("the written form does not write out to itself", again);
    return 0;
}
