/*
 * Keeps the state of a run and makes the windows and dialogs that work on it. Window factories are
 * registered in three maps and looked up when a button, menu item or view is used. Run builds the
 * main window, whose constructor calls LoadHistory, and then reports a bad file. What loading left
 * in m_source later decides whether LockForWriting lets the history file be written, and StateJson
 * puts the selections and the front window into text for scripts.
 */
#include "shell/TAnalyzerApp.h"

#include "platform/window/Dialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowSystem.h"
#include "resources/DialogResources.h"
#include "resources/PictureResources.h"
#include "shell/CommandNumbers.h"
#include "shell/ResourcePictures.h"
#include "shell/TAnalyzerWindow.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

// The topmost application window: an open dialog stands in front of its owner.
const platform::Window* FrontApplicationWindow(const platform::WindowSystem& system) {
    const platform::Window* window = system.front_window();
    // Climbs from a dialog to its owner, also through a dialog opened over another, and gives null
    // when no window is left.
    while (window && dynamic_cast<const platform::Dialog*>(window))
        window = window->parent();
    return window;
}

} // namespace

// The window system is kept by reference, so it must outlive the application.
TAnalyzerApp::TAnalyzerApp(platform::WindowSystem& system, std::filesystem::path historyFile,
                           FaultReport faultReport, LockHolding lockHolding,
                           std::optional<std::uint32_t> simulateSeed)
    : m_system(system), m_historyFile(std::move(historyFile)), m_faultReport(faultReport),
      m_lockHolding(lockHolding), m_simulateSeed(simulateSeed) {
    system.add_icon("TN", IconOf(IconTN()));
    system.presenter().set_icon(IconOf(IconTN()));
}

TAnalyzerApp::~TAnalyzerApp() = default;

void TAnalyzerApp::RegisterAnalysisWindow(int buttonId, WindowFactory factory) {
    // Registering an id a second time replaces its earlier factory; the same holds for views and
    // menu windows.
    m_analysisWindows[buttonId] = std::move(factory);
}

void TAnalyzerApp::RegisterView(int dateWindowState, WindowFactory factory) {
    m_views[dateWindowState] = std::move(factory);
}

void TAnalyzerApp::RegisterMenuWindow(int command, WindowFactory factory) {
    m_menuWindows[command] = std::move(factory);
}

const TAnalyzerApp::WindowFactory* TAnalyzerApp::MenuWindowFor(int command) const {
    auto found = m_menuWindows.find(command);
    // The pointer leads into the map, whose elements stay in place when others are added, so later
    // registrations do not invalidate it.
    return found == m_menuWindows.end() ? nullptr : &found->second;
}

void TAnalyzerApp::ToggleChanceBand() {
    m_chanceBandShown = !m_chanceBandShown;
    // Until Run has stored the main window there is no menu to mark, and just the flag changes.
    if (m_mainWindow)
        m_mainWindow->menu()->set_checked(cm_ChanceBand, m_chanceBandShown);
}

const TAnalyzerApp::WindowFactory* TAnalyzerApp::AnalysisWindowFor(int buttonId) const {
    auto found = m_analysisWindows.find(buttonId);
    return found == m_analysisWindows.end() ? nullptr : &found->second;
}

const TAnalyzerApp::WindowFactory* TAnalyzerApp::ViewFor(int dateWindowState) const {
    auto found = m_views.find(dateWindowState);
    return found == m_views.end() ? nullptr : &found->second;
}

int TAnalyzerApp::Run() {
    // m_mainWindow is still null while the window is being constructed, so MainWindow() may not be
    // used before show returns. The fault report comes after it because its message box is owned
    // by that window.
    m_mainWindow = &m_system.show(std::make_unique<TAnalyzerWindow>(*this));
    ReportHistoryFault();
    return m_system.run(*m_mainWindow);
}

void TAnalyzerApp::LoadHistory() {
    m_source = LoadStartHistory(m_history, m_historyFile, m_simulateSeed);
}

void TAnalyzerApp::ReportHistoryFault() {
    if (!m_source.fault)
        return;
    std::string text =
        *m_source.fault +
        " - the built-in history is used instead. Nothing will be saved until the file is fixed.";
    if (m_faultReport == FaultReport::StandardError)
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        platform::message_box(m_system, m_mainWindow, text, "History file");
}

base::Result<std::optional<HistoryLock>> TAnalyzerApp::LockForWriting() const {
    // The refusals come before the lock is tried, so a run that may not write does not take it
    // from another copy.
    if (m_source.simulated)
        return base::Failure{"These draws are simulated (seed " + std::to_string(*m_source.simulated) +
                             "), not the real history, so they are never saved. Start the analyzer without "
                             "--simulate to enter draws."};
    if (m_source.fault)
        return base::Failure{"A bad history file is never overwritten (" + *m_source.fault +
                             "). Fix it and start the analyzer again to save."};
    // An empty optional is success here: the run already holds the lock, and the caller has
    // nothing to take or release.
    if (m_lockHolding == LockHolding::ForTheRun)
        return std::optional<HistoryLock>();
    auto lock = HistoryLock::Take(m_source.file);
    if (!lock)
        return base::Failure{lock.error().reason + ", so this run may not write it."};
    // Ownership of the lock moves to the caller, who must keep it until the write is finished.
    return std::optional<HistoryLock>(std::move(*lock));
}

KnownHistoryFile TAnalyzerApp::KnownFile() const {
    if (!m_source.fromFile)
        return std::nullopt;
    // The span owns no draws, so it is to be used before the archive changes.
    return std::span<const Draw>(m_history.DrawArchive());
}

void TAnalyzerApp::MakeWindow(std::unique_ptr<TAnalyzerWindow> window) {
    m_system.show(std::move(window));
}

int TAnalyzerApp::ExecDialog(platform::Window& owner, std::string_view dialogName) {
    // The name must be that of an existing template, since the result of FindDialog is
    // dereferenced at once.
    return m_system.run_modal(std::make_unique<platform::Dialog>(m_system, &owner, *FindDialog(dialogName)));
}

TimeOfDaySeed TAnalyzerApp::ClockSeed() const {
    platform::TimeOfDay t = m_system.presenter().time_of_day();
    // 10:30:05.25 gives ((10 * 60 + 30) * 60 + 5) * 100 + 25 = 3780525; the last centisecond of a
    // day gives 8639999, which fits easily in 32 bits.
    return static_cast<TimeOfDaySeed>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.centiseconds);
}

std::string TAnalyzerApp::StateJson() const {
    const SharedSelections& s = m_selections;
    // The ordered variant writes the keys in the order they are set here, not alphabetically.
    nlohmann::ordered_json json;
    json["window_state"] = s.WindowState;
    json["tested_number"] = s.TestedNumber;
    json["draws_to_test"] = s.DrawsToTest;
    json["selected_draw"] = s.SelectedDraw;
    json["selected_recent"] = s.SelectedRecent;
    json["draw_count"] = m_history.DrawCount();
    const platform::Window* front = FrontApplicationWindow(m_system);
    // What is absent is written as null instead of being left out, so a script can rely on finding
    // the key.
    json["front"] = front ? nlohmann::ordered_json(front->title()) : nullptr;
    const platform::Dialog* dialog = m_system.open_dialog();
    json["dialog"] = dialog ? nlohmann::ordered_json(dialog->title()) : nullptr;
    json["random_set"] = m_randomSet;
    json["chance_band"] = m_chanceBandShown;
    json["simulated"] = m_source.simulated ? nlohmann::ordered_json(*m_source.simulated) : nullptr;
    json["ticket"] = m_chosenTicket;
    json["wheel"] = nullptr;
    if (m_wheelNumbers) {
        const WheelChoice& choice = *m_wheelNumbers;
        // The size is the number of tickets, or null while the choice has no wheel yet.
        json["wheel"] = {
            {"pool", choice.pool},
            {"t", choice.guarantee.t},
            {"m", choice.guarantee.m},
            {"size", choice.wheel ? nlohmann::ordered_json(choice.wheel->tickets.size()) : nullptr}};
    }
    // A caption is text of the program's own, but one that is not UTF-8 is still a line a script can read.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
