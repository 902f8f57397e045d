#include "CommandLine.h"
#include "DataCommands.h"
#include "Version.h"

#include <cstdio>

int main(int argc, char** argv)
{
    CommandLineResult parsed = ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pelk-analyzer: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& options = parsed.options;
    switch (options.mode) {
    case RunMode::Export:
        return RunExport(options);
    case RunMode::Import:
        return RunImport(options);
    case RunMode::Version:
        std::printf("pelk-analyzer %s\n", ProgramVersion);
        return 0;
    case RunMode::Help:
    case RunMode::Desktop:
    case RunMode::Headless:
        break;
    }
    std::fputs(UsageText().c_str(), stdout);
    return 0;
}
