#include "shell/TAnalyzerApp.h"

#include "platform/window/Dialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowSystem.h"
#include "resources/DialogResources.h"
#include "resources/PictureResources.h"
#include "shell/ResourcePictures.h"
#include "shell/TAnalyzerWindow.h"

#include <cstdio>

namespace {

void AppendJsonString(std::string& json, std::string_view text) {
    json += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            json += escape;
        } else {
            json += c;
        }
    }
    json += '"';
}

// The topmost application window: an open dialog stands in front of its owner.
const platform::Window* FrontApplicationWindow(const platform::WindowSystem& system) {
    const platform::Window* window = system.front_window();
    while (window && dynamic_cast<const platform::Dialog*>(window))
        window = window->parent();
    return window;
}

} // namespace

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
    m_analysisWindows[buttonId] = std::move(factory);
}

void TAnalyzerApp::RegisterView(int dateWindowState, WindowFactory factory) {
    m_views[dateWindowState] = std::move(factory);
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

std::optional<std::string> TAnalyzerApp::WriteRefusal(std::optional<HistoryLock>& lock) const {
    if (m_source.simulated)
        return "These draws are simulated (seed " + std::to_string(*m_source.simulated) +
               "), not the real history, so they are never saved. Start the analyzer without --simulate to "
               "enter draws.";
    if (m_source.fault)
        return "A bad history file is never overwritten (" + *m_source.fault +
               "). Fix it and start the analyzer again to save.";
    if (m_lockHolding == LockHolding::ForTheRun)
        return std::nullopt;
    lock.emplace(m_source.file);
    if (lock->state() == HistoryLock::State::InUse)
        return m_source.file.string() +
               " is in use by another running analyzer, so this run may not write it.";
    return std::nullopt;
}

void TAnalyzerApp::MakeWindow(std::unique_ptr<TAnalyzerWindow> window) {
    m_system.show(std::move(window));
}

int TAnalyzerApp::ExecDialog(platform::Window& owner, std::string_view dialogName) {
    return m_system.run_modal(std::make_unique<platform::Dialog>(m_system, &owner, *FindDialog(dialogName)));
}

TimeOfDaySeed TAnalyzerApp::ClockSeed() const {
    platform::TimeOfDay t = m_system.presenter().time_of_day();
    return static_cast<TimeOfDaySeed>(((t.hours * 60 + t.minutes) * 60 + t.seconds) * 100 + t.centiseconds);
}

std::string TAnalyzerApp::StateJson() const {
    const SharedSelections& s = m_selections;
    std::string json = "{\"window_state\":" + std::to_string(s.WindowState) +
                       ",\"tested_number\":" + std::to_string(s.TestedNumber) +
                       ",\"draws_to_test\":" + std::to_string(s.DrawsToTest) +
                       ",\"selected_draw\":" + std::to_string(s.SelectedDraw) +
                       ",\"selected_recent\":" + std::to_string(s.SelectedRecent) +
                       ",\"draw_count\":" + std::to_string(m_history.DrawCount()) + ",\"front\":";
    const platform::Window* front = FrontApplicationWindow(m_system);
    if (front)
        AppendJsonString(json, front->title());
    else
        json += "null";
    json += ",\"dialog\":";
    if (const platform::Dialog* dialog = m_system.open_dialog())
        AppendJsonString(json, dialog->title());
    else
        json += "null";
    json += ",\"random_set\":[";
    for (std::size_t k = 0; k < m_randomSet.size(); ++k)
        json += (k ? "," : "") + std::to_string(m_randomSet[k]);
    json += "],\"chance_band\":";
    json += m_chanceBandShown ? "true" : "false";
    json += ",\"simulated\":";
    json += m_source.simulated ? std::to_string(*m_source.simulated) : "null";
    json += "}";
    return json;
}
