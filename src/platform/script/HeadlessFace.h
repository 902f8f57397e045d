#pragma once

#include "platform/present/HeadlessPresenter.h"
#include "platform/present/TimeOfDay.h"
#include "platform/script/ScriptRunner.h"
#include "platform/window/WindowSystem.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace platform {

// What a headless run is made of: a window system on a presenter without a display, its input read from a
// script. The program's windows are shown on system(), and its loop run there.
class HeadlessFace {
  public:
    // The state lines go to out, a failing line's reason to errors; relative shot files are taken from
    // directory (empty: the current directory). A fixed time of day makes the run reproducible.
    HeadlessFace(std::istream& script, std::ostream& out, std::ostream& errors,
                 std::optional<TimeOfDay> fixed_time = std::nullopt, std::filesystem::path directory = {});

    WindowSystem& system() { return m_system; }
    // Makes the script the window system's input, before its loop runs; state gives what a `state` line
    // writes.
    void read_script(ScriptRunner::StateCallback state);

  private:
    HeadlessPresenter m_presenter;
    WindowSystem m_system;
    std::istream& m_script;
    std::ostream& m_out;
    std::ostream& m_errors;
    std::filesystem::path m_directory;
    std::optional<ScriptRunner> m_runner;
};

// The script a command line names: standard input for "-", else the file, opened into file. Null when the
// file cannot be read, with errno saying why.
std::istream* open_script(const std::filesystem::path& name, std::ifstream& file);

} // namespace platform
