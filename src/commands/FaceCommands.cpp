/*
 * Starts the analyzer in a window or under a script, handing each the history file, clock and seed
 * from the options; what Run returns becomes the exit status.
 */
#include "commands/FaceCommands.h"

#include "platform/script/HeadlessFace.h"
#include "program/DesktopAnalyzer.h"
#include "program/HeadlessAnalyzer.h"
#include "program/ProgramMessage.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

int RunDesktop(const CommandLine& options) {
    auto historyFile = HistoryFileOf(options);
    if (!historyFile) {
        ProgramMessage(historyFile.error().reason);
        return 2;
    }
    DesktopAnalyzer run({*historyFile, options.scale, options.timeOfDay, options.simulateSeed});
    return run.Run();
}

int RunHeadless(const CommandLine& options) {
    // Declared out here because script may point to this stream, which then has to stay open until
    // Run has returned.
    std::ifstream file;
    std::istream* script = platform::open_script(options.script, file);
    if (!script) {
        ProgramMessage("cannot read the script " + options.script.string() + ": " + std::strerror(errno));
        return 2;
    }
    auto historyFile = HistoryFileOf(options);
    if (!historyFile) {
        ProgramMessage(historyFile.error().reason);
        return 2;
    }
    HeadlessAnalyzer run(*script, std::cout, std::cerr,
                         {*historyFile, options.timeOfDay, options.simulateSeed});
    return run.Run();
}
