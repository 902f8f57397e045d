// pelk-analyzer: picks the face or the command the command line asks for.

#include "Version.h"
#include "commands/BacktestCommand.h"
#include "commands/CheckCommand.h"
#include "commands/CommandLine.h"
#include "commands/DataCommands.h"
#include "commands/FaceCommands.h"
#include "commands/StatsCommand.h"

#include <cstdio>

int main(int argc, char** argv) {
    CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pelk-analyzer: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& options = parsed.options;
    switch (options.mode) {
    case RunMode::Desktop:
        return RunDesktop(options);
    case RunMode::Headless:
        return RunHeadless(options);
    case RunMode::Export:
        return RunExport(options);
    case RunMode::Import:
        return RunImport(options);
    case RunMode::Stats:
        return RunStats(options);
    case RunMode::Check:
        return RunCheck(options);
    case RunMode::Backtest:
        return RunBacktest(options);
    case RunMode::Version:
        std::printf("pelk-analyzer %s\n", ProgramVersion);
        return 0;
    case RunMode::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    return 0;
}
