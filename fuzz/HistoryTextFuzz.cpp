// The history text reader on any bytes. A text it accepts is written out again in the writer's form, and
// that text must read back to the same draws and write out to itself.

#include "HistoryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what, const HistoryReadResult& read) {
    std::fprintf(stderr, "%s%s%s\n", what, read.fault ? ": " : "",
                 read.fault ? read.fault->text().c_str() : "");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HistoryReadResult read = ParseHistoryText(text, "fuzz");
    if (read.fault)
        return 0;

    const std::string written = FormatHistoryText(read.archive);
    const HistoryReadResult again = ParseHistoryText(written, "written");
    if (again.fault)
        Fail("the written form of an accepted history is refused", again);
    if (again.archive != read.archive)
        Fail("the written form reads back to other draws", again);
    if (FormatHistoryText(again.archive) != written)
        Fail("the written form does not write out to itself", again);
    return 0;
}
