// pelk-analyzer: picks the face or the command the command line asks for.

#include "commands/BacktestCommand.h"
#include "commands/CheckCommand.h"
#include "commands/CommandLine.h"
#include "commands/DataCommands.h"
#include "commands/FaceCommands.h"
#include "commands/StatsCommand.h"
#include "commands/WheelCommand.h"
#include "platform/ProgramStart.h"
#include "program/ProgramMessage.h"

#include <cstdio>
#include <string>
#include <vector>

// The process exit status is whatever the chosen Run function returns, 0 after printing the
// version or usage text, and 2 when the command line does not parse.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments = platform::start_program(argc, argv);
    // Holds bare pointers into the strings of arguments, which therefore must stay alive and
    // unchanged until parsing is done. Unlike argv, it has no null entry after the last argument,
    // so the parser may rely only on the count.
    std::vector<const char*> texts;
    for (const std::string& argument : arguments)
        texts.push_back(argument.c_str());
    const base::Result<CommandLine> parsed = ParseCommandLine(static_cast<int>(texts.size()), texts.data());
    if (!parsed) {
        ProgramMessage(parsed.error().reason);
        return 2;
    }
    // A reference into parsed, valid until main returns.
    const CommandLine& options = *parsed;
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
    case RunMode::Wheel:
        return RunWheel(options);
    case RunMode::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case RunMode::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    // Reached only if mode holds none of the values listed above.
    return 0;
}
