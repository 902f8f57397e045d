// pelk-analyzer: the desktop face, the headless face driven by a script, and the data commands.

#include "Version.h"
#include "data/HistoryLock.h"
#include "platform/present/DesktopLoader.h"
#include "platform/present/RaiseRequests.h"
#include "platform/script/HeadlessFace.h"
#include "platform/window/WindowSystem.h"
#include "program/HeadlessAnalyzer.h"
#include "program/ProgramWindows.h"
#include "shell/CommandLine.h"
#include "shell/DataCommands.h"
#include "shell/MainWindowTitle.h"
#include "shell/StatsCommand.h"
#include "shell/TAnalyzerApp.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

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

// Where a second desktop copy on the same history file asks the running one to show its window.
std::filesystem::path RaiseFifoOf(const std::filesystem::path& historyFile) {
    std::filesystem::path fifo = historyFile;
    fifo += ".raise";
    return fifo;
}

int CannotOpenAWindow(const std::string& reason) {
    std::fprintf(
        stderr,
        "pelk-analyzer: cannot open a window: %s; to run without a window, use --headless --script FILE\n",
        reason.c_str());
    return 2;
}

int RunDesktop(const CommandLine& options) {
    // One desktop copy per history file: a second one brings the running copy's window to the front and
    // ends at once, before it shows anything. The lock dies with its process, so a crashed copy never
    // blocks the next start.
    // Without a display the run ends before the lock makes its folder and file.
    if (auto missing = platform::missing_display())
        return CannotOpenAWindow(*missing);
    const std::filesystem::path historyFile = HistoryFileOf(options);
    HistoryLock lock(historyFile);
    if (lock.state() == HistoryLock::State::InUse) {
        platform::request_raise(RaiseFifoOf(historyFile));
        return 0;
    }
    platform::DesktopOpened opened =
        platform::open_desktop({MainWindowTitle(options.simulateSeed), "pelk-analyzer", options.scale});
    if (!opened.presenter)
        return CannotOpenAWindow(opened.error);
    if (options.scale > opened.scale)
        std::fprintf(stderr, "pelk-analyzer: --scale %d does not fit the screen; using --scale %d\n",
                     options.scale, opened.scale);
    platform::Presenter& presenter = *opened.presenter;
    std::optional<platform::RaiseListener> raising;
    if (lock.held())
        raising.emplace(RaiseFifoOf(historyFile), [&presenter] { presenter.raise(); });
    presenter.set_fixed_time(options.timeOfDay);
    platform::WindowSystem system(presenter);
    // A lock file that cannot be made leaves every write to take its own chances.
    LockHolding holding = lock.held() ? LockHolding::ForTheRun : LockHolding::WhileWriting;
    TAnalyzerApp app(system, historyFile, FaultReport::MessageBox, holding, options.simulateSeed);
    RegisterProgramWindows(app);
    return app.Run();
}

} // namespace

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
    case RunMode::Version:
        std::printf("pelk-analyzer %s\n", ProgramVersion);
        return 0;
    case RunMode::Help:
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    return 0;
}
