#pragma once

#include "platform/present/TimeOfDay.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// The program's web face: the application with every window of the program on the page's canvas, its
// history kept in the browser's storage. One copy runs per browser; a later tab says where the first is.
// The page's buttons export the history as a download and import a file the user picks.
class WebAnalyzer {
  public:
    struct Options {
        std::filesystem::path historyFile;
        int scale = 0; // 0: the largest that fits the browser window
        std::optional<platform::TimeOfDay> timeOfDay;
        std::optional<std::uint32_t> simulateSeed;
    };

    explicit WebAnalyzer(const Options& options) : m_options(options) {}

    // Runs until the main window closes; the run's exit status.
    int Run();

  private:
    Options m_options;
};
