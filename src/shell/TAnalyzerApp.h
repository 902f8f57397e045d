#pragma once

#include "data/DrawHistory.h"
#include "data/HistoryLock.h"
#include "data/HistorySave.h"
#include "data/HistorySource.h"
#include "shell/RandomSet.h"
#include "shell/SharedSelections.h"
#include "shell/WheelChoice.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Window;
class WindowSystem;
} // namespace platform

class TAnalyzerWindow;

// Who holds the history file's lock: the desktop face takes it before the application exists and keeps it
// for the whole run; any other run takes it only for the moment of a write.
enum class LockHolding { ForTheRun, WhileWriting };

// How a run tells the user that the history file is bad: a message box on a desktop, standard error when
// headless.
enum class FaultReport { MessageBox, StandardError };

// The application: it creates the main window, runs the message loop until that window is destroyed, and
// makes the windows and dialogs the main window and its analysis windows ask for. It owns the state of the
// run, the draw history, the shared selections and the random set, which every window reaches through the
// application it was made with.
class TAnalyzerApp {
  public:
    using WindowFactory =
        std::function<std::unique_ptr<TAnalyzerWindow>(TAnalyzerApp&, TAnalyzerWindow& parent)>;

    // The factory of a window class whose constructor takes the application and the parent window.
    template <class WindowClass> static WindowFactory FactoryOf() {
        return [](TAnalyzerApp& app, TAnalyzerWindow& parent) {
            return std::make_unique<WindowClass>(app, parent);
        };
    }

    TAnalyzerApp(platform::WindowSystem& system, std::filesystem::path historyFile, FaultReport faultReport,
                 LockHolding lockHolding, std::optional<std::uint32_t> simulateSeed = std::nullopt);
    ~TAnalyzerApp();

    // The window each main-window button opens (by button id), the window each item of the main menu's
    // Chance pop-up opens (by command number), and the view each date window opens (by the date window's
    // WindowState). A button or item without a window opens nothing.
    void RegisterAnalysisWindow(int buttonId, WindowFactory factory);
    void RegisterMenuWindow(int command, WindowFactory factory);
    void RegisterView(int dateWindowState, WindowFactory factory);
    const WindowFactory* AnalysisWindowFor(int buttonId) const;
    const WindowFactory* MenuWindowFor(int command) const;
    const WindowFactory* ViewFor(int dateWindowState) const;

    // Creates and shows the main window, then runs the message loop until it is destroyed.
    int Run();

    // Called by the main window's construction: the history file when it is sound, the built-in history
    // otherwise.
    void LoadHistory();
    const HistorySource& Source() const { return m_source; }
    // The seed of the simulated draws this run shows in place of the history, if any.
    std::optional<std::uint32_t> SimulateSeed() const { return m_simulateSeed; }

    DrawHistory& History() { return m_history; }
    const DrawHistory& History() const { return m_history; }
    SharedSelections& Selections() { return m_selections; }
    const SharedSelections& Selections() const { return m_selections; }
    RandomNumbers& RandomSet() { return m_randomSet; }
    const RandomNumbers& RandomSet() const { return m_randomSet; }
    // Whether the count charts show the chance band: off at start, switched for the rest of the run. The
    // main menu's Chance Band item is checked while it is on.
    bool ChanceBandShown() const { return m_chanceBandShown; }
    void ToggleChanceBand();
    // The numbers chosen in the Check Numbers window, ascending; empty while it is not open.
    std::vector<int>& ChosenTicket() { return m_chosenTicket; }
    const std::vector<int>& ChosenTicket() const { return m_chosenTicket; }
    // What the Wheel Numbers window works on; nothing while it is not open.
    std::optional<WheelChoice>& WheelNumbers() { return m_wheelNumbers; }
    const std::optional<WheelChoice>& WheelNumbers() const { return m_wheelNumbers; }
    // The budget of the window's search: that of --wheel, so that the two make the same wheel, unless a
    // test that makes many wheels asks for less.
    double WheelSeconds() const { return m_wheelSeconds; }
    void SetWheelSeconds(double seconds) { m_wheelSeconds = seconds; }
    // The lock a write of the history file holds, taken now, or nothing when the run holds it already; or
    // why this run may not write the file. A file that was bad at start is never overwritten, and only the
    // holder of the file's lock writes it: the desktop face holds the lock for its whole run (it takes it
    // before the application exists), a headless run takes it for the time of its write and gives way
    // while another copy holds it. A lock that cannot be taken at all lets no run write.
    base::Result<std::optional<HistoryLock>> LockForWriting() const;
    // What the run knows its history file to hold: what it read at start or last saved, or no file.
    KnownHistoryFile KnownFile() const;
    // The history file now holds the run's history.
    void HistoryWritten() { m_source.fromFile = true; }
    FaultReport FaultReporting() const { return m_faultReport; }

    void MakeWindow(std::unique_ptr<TAnalyzerWindow> window);
    // Runs the dialog template of that name modally over owner; returns its result.
    int ExecDialog(platform::Window& owner, std::string_view dialogName);

    TAnalyzerWindow& MainWindow() const { return *m_mainWindow; }
    platform::WindowSystem& System() const { return m_system; }
    // The time of day, in centiseconds since midnight, that seeds the random generator.
    TimeOfDaySeed ClockSeed() const;

    // The shared selections and the front window as one line of JSON, for scripts.
    std::string StateJson() const;

  private:
    void ReportHistoryFault();

    platform::WindowSystem& m_system;
    std::filesystem::path m_historyFile;
    FaultReport m_faultReport;
    LockHolding m_lockHolding;
    std::optional<std::uint32_t> m_simulateSeed;
    HistorySource m_source;
    DrawHistory m_history;
    SharedSelections m_selections;
    RandomNumbers m_randomSet{};
    bool m_chanceBandShown = false;
    std::vector<int> m_chosenTicket;
    std::optional<WheelChoice> m_wheelNumbers;
    double m_wheelSeconds = DefaultWheelSeconds;
    std::map<int, WindowFactory> m_analysisWindows;
    std::map<int, WindowFactory> m_menuWindows;
    std::map<int, WindowFactory> m_views;
    TAnalyzerWindow* m_mainWindow = nullptr;
};
