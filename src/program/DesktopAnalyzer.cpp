#include "program/DesktopAnalyzer.h"

#include "data/FileReplacement.h"
#include "data/HistoryLock.h"
#include "platform/present/DesktopLoader.h"
#include "platform/present/RaiseRequests.h"
#include "platform/window/WindowSystem.h"
#include "program/ProgramMessage.h"
#include "program/ProgramWindows.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowTitle.h"

#include <string>

namespace {

// Where a second desktop copy on the same history file asks the running one to show its window: beside the
// file behind the links, as the lock is, so that a copy started through any name of the file finds it.
std::filesystem::path RaisePlaceOf(const std::filesystem::path& historyFile) {
    auto file = FileBehindLinks(historyFile);
    std::filesystem::path fifo = file ? *file : historyFile;
    fifo += ".raise";
    return fifo;
}

int CannotOpenAWindow(const std::string& reason) {
    ProgramMessage("cannot open a window: " + reason +
                   "; to run without a window, use --headless --script FILE");
    return 2;
}

} // namespace

int DesktopAnalyzer::Run() {
    // One desktop copy per history file: a second one brings the running copy's window to the front and
    // ends at once, before it shows anything. The lock dies with its process, so a crashed copy never
    // blocks the next start.
    // Without a display the run ends before the lock makes its folder and file.
    if (auto reachable = platform::display_reachable(); !reachable)
        return CannotOpenAWindow(reachable.error().reason);
    const std::filesystem::path& historyFile = m_options.historyFile;
    auto lock = HistoryLock::Take(historyFile);
    if (!lock && lock.error().inUse) {
        ProgramMessage(platform::request_raise(RaisePlaceOf(historyFile))
                           ? "the analyzer is already running on " + historyFile.string() +
                                 "; its window was brought to the front"
                           : "the analyzer is already running on " + historyFile.string() +
                                 ", but it could not be asked to show its window");
        return 0;
    }
    if (!lock)
        ProgramMessage(lock.error().reason + "; no draw is saved while it cannot be taken");
    base::Result<platform::DesktopOpened> opened =
        platform::open_desktop({MainWindowTitle(m_options.simulateSeed), "pelk-analyzer", m_options.scale});
    if (!opened)
        return CannotOpenAWindow(opened.error().reason);
    if (m_options.scale > opened->scale)
        ProgramMessage("--scale " + std::to_string(m_options.scale) +
                       " does not fit the screen; using --scale " + std::to_string(opened->scale));
    platform::Presenter& presenter = *opened->presenter;
    std::optional<platform::RaiseListener> raising;
    if (lock)
        raising.emplace(RaisePlaceOf(historyFile), [&presenter] { presenter.raise(); });
    presenter.set_fixed_time(m_options.timeOfDay);
    platform::WindowSystem system(presenter);
    // A lock that cannot be taken is tried again by each save, which is refused while it cannot.
    LockHolding holding = lock ? LockHolding::ForTheRun : LockHolding::WhileWriting;
    TAnalyzerApp app(system, historyFile, FaultReport::MessageBox, holding, m_options.simulateSeed);
    RegisterProgramWindows(app);
    return app.Run();
}
