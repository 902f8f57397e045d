#pragma once

#include "platform/present/TimeOfDay.h"

#include <cstdint>
#include <filesystem>
#include <optional>

// The program's desktop face: the application with every window of the program, in a real window. One
// desktop copy runs per history file; a second one raises the first one's window and ends.
class DesktopAnalyzer {
  public:
    struct Options {
        std::filesystem::path historyFile;
        int scale = 0; // 0: the largest that fits the display
        std::optional<platform::TimeOfDay> timeOfDay;
        std::optional<std::uint32_t> simulateSeed;
    };

    explicit DesktopAnalyzer(const Options& options) : m_options(options) {}

    // Runs until the main window closes; the run's exit status.
    int Run();

  private:
    Options m_options;
};
