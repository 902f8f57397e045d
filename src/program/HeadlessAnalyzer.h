#pragma once

#include "platform/script/HeadlessFace.h"
#include "shell/TAnalyzerApp.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>

// The program's headless face, for the program and its tests alike: the application with every window of
// the program, on a window system without a display, driven by a script.
class HeadlessAnalyzer {
  public:
    struct Options {
        std::filesystem::path historyFile;
        std::optional<platform::TimeOfDay> timeOfDay; // fixed, for reproducible runs
        std::optional<std::uint32_t> simulateSeed;
        FaultReport faultReport = FaultReport::StandardError;
    };

    // The state lines go to out, a failing line's reason to errors.
    HeadlessAnalyzer(std::istream& script, std::ostream& out, std::ostream& errors, const Options& options);

    TAnalyzerApp& App() { return m_app; }
    platform::WindowSystem& System() { return m_face.system(); }

    // Runs the script to its end; `state` lines write what state gives, by default the application's
    // state as JSON. The run's exit status.
    int Run(platform::ScriptRunner::StateCallback state = {});

  private:
    platform::HeadlessFace m_face;
    TAnalyzerApp m_app;
};
