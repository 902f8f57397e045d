/*
 * Checks that a history file still holds what a run knows of it, and replaces it while keeping the
 * old one as a backup. CheckHistoryUnchanged and ReplaceHistoryFile both follow symbolic links
 * first, so they look at the same target. Neither takes the history's lock.
 */
#include "data/HistorySave.h"

#include "data/FileReplacement.h"
#include "data/HistoryFile.h"

#include <algorithm>

namespace fs = std::filesystem;

base::Result<> CheckHistoryUnchanged(const fs::path& path, const KnownHistoryFile& known,
                                     FileSystemCalls& calls) {
    auto file = FileBehindLinks(path, calls);
    if (!file)
        return file.error();
    auto status = calls.status(*file);
    if (!status)
        return base::Failure{file->string() + ": " + status.error().reason};
    const bool exists = status->kind != FileKind::Missing;
    // A file that has appeared or vanished since the run read it counts as changed, without being
    // read.
    bool same = exists == known.has_value();
    if (same && exists) {
        HistoryReadResult read = ReadHistoryFile(*file);
        // Draws are compared, not bytes, so a file rewritten with the same draws passes, while one
        // that no longer reads counts as changed.
        same = read && std::ranges::equal(*read, *known);
    }
    if (!same)
        return base::Failure{file->string() +
                             " has changed since this run read it: another run of the analyzer or another "
                             "program has written it. Nothing was saved, so that nothing of that change is "
                             "lost; start the analyzer again to work on the file as it is now."};
    return {};
}

fs::path BackupFileOf(const fs::path& file) {
    fs::path backup = file;
    // Appended to the whole name: draws.csv becomes draws.csv.bak.
    backup += ".bak";
    return backup;
}

base::Result<SavedHistory> ReplaceHistoryFile(const fs::path& file, std::span<const Draw> archive,
                                              FileSystemCalls& calls) {
    auto target = FileBehindLinks(file, calls);
    if (!target)
        return target.error();
    if (auto made = MakeFolders(target->parent_path(), calls); !made)
        return made.error();
    auto status = calls.status(*target);
    if (!status)
        return base::Failure{target->string() + ": " + status.error().reason};
    // The status was taken before the replacement, as afterwards it would describe the new file.
    // Without a regular file there, backup stays empty.
    SavedHistory saved{*target, std::nullopt};
    if (status->kind == FileKind::Regular)
        saved.backup = BackupFileOf(*target);
    if (auto replaced = ReplaceFile(*target, FormatHistoryText(archive), saved.backup, calls); !replaced)
        return replaced.error();
    return saved;
}
