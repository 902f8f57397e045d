/*
 * Loads the history a command works on and words its origin for the text reports. The
 * HistorySource that LoadReportHistory returns is what the two wording functions take.
 */
#include "commands/ReportHistory.h"

#include "program/ProgramMessage.h"

#include <cstdio>

std::optional<HistorySource> LoadReportHistory(DrawHistory& history, const CommandLine& options) {
    auto file = HistoryFileOf(options);
    if (!file) {
        ProgramMessage(file.error().reason);
        return std::nullopt;
    }
    HistorySource source = LoadStartHistory(history, *file, options.simulateSeed);
    // The fault is printed as it stands, without ProgramMessage, and the caller gets nothing to
    // report on.
    if (source.fault) {
        std::fprintf(stderr, "%s\n", source.fault->c_str());
        return std::nullopt;
    }
    return source;
}

std::string HistoryDescription(const HistorySource& source) {
    // Simulation is tested first, so a source that also names a file is still described by its
    // seed.
    if (source.simulated)
        return "the simulated history (fair draws, seed " + std::to_string(*source.simulated) + ")";
    if (source.fromFile)
        return "the history file " + source.file.string();
    return "the built-in history (reconstructed, not the real results)";
}

std::string HistoryNote(const HistorySource& source) {
    if (source.simulated || source.fromFile)
        return "";
    return "Its draws were made to agree with every figure the original program states. To use the real "
           "draws, write them in the history file's format (a line date,n1,n2,n3,n4,n5, then one line per "
           "draw) and run pelk-analyzer --import FILE.csv.";
}
