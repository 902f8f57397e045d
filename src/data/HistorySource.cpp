/*
 * Fills a DrawHistory for the start of a run and reports where its draws came from. The built-in
 * history is loaded first and a sound file then takes its place, so a missing or faulty file still
 * leaves draws to work on. Simulation comes last, because it takes its draw count from the history
 * just loaded.
 */
#include "data/HistorySource.h"

#include "data/HistoryFile.h"
#include "data/SimulatedDraws.h"

std::filesystem::path DefaultHistoryFile(const std::filesystem::path& userDataFolder) {
    return userDataFolder / "pelk-analyzer" / "draws.csv";
}

namespace {

HistorySource LoadRealHistory(DrawHistory& history, const std::filesystem::path& file) {
    HistorySource source{file, false, std::nullopt, std::nullopt};
    history.LoadHistory();
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return source;
    HistoryReadResult read = ReadHistoryFile(file);
    if (!read) {
        source.fault = read.error().text();
        return source;
    }
    history.RebuildFromArchive(std::move(*read));
    source.fromFile = true;
    return source;
}

} // namespace

HistorySource LoadStartHistory(DrawHistory& history, const std::filesystem::path& file,
                               std::optional<std::uint32_t> simulateSeed) {
    HistorySource source = LoadRealHistory(history, file);
    if (simulateSeed) {
        history.RebuildFromArchive(SimulatedArchive(*simulateSeed, history.DrawCount()));
        // fromFile and fault keep describing the file, even though its draws are now replaced.
        source.simulated = simulateSeed;
    }
    return source;
}
