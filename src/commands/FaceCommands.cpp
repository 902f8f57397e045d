#include "commands/FaceCommands.h"

#include "platform/script/HeadlessFace.h"
#include "program/DesktopAnalyzer.h"
#include "program/HeadlessAnalyzer.h"

#include <cstdio>
#include <fstream>
#include <iostream>

int RunDesktop(const CommandLine& options) {
    DesktopAnalyzer run({HistoryFileOf(options), options.scale, options.timeOfDay, options.simulateSeed});
    return run.Run();
}

int RunHeadless(const CommandLine& options) {
    std::ifstream file;
    std::istream* script = platform::open_script(options.script, file);
    if (!script) {
        std::fprintf(stderr, "pelk-analyzer: cannot read the script %s\n", options.script.c_str());
        return 2;
    }
    HeadlessAnalyzer run(*script, std::cout, std::cerr,
                         {HistoryFileOf(options), options.timeOfDay, options.simulateSeed});
    return run.Run();
}
