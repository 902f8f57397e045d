/*
 * Ties a script to a window system without a display, and opens the script that a command line
 * names. The runner is made only in read_script, and making it gives the presenter its feeder;
 * before that, a wait on the empty queue ends the run.
 */
#include "platform/script/HeadlessFace.h"

#include <cerrno>
#include <iostream>

namespace platform {

HeadlessFace::HeadlessFace(std::istream& script, std::ostream& out, std::ostream& errors,
                           std::optional<TimeOfDay> fixed_time, std::filesystem::path directory)
    : m_system(m_presenter), m_script(script), m_out(out), m_errors(errors),
      m_directory(std::move(directory)) {
    m_presenter.set_fixed_time(fixed_time);
}

void HeadlessFace::read_script(ScriptRunner::StateCallback state) {
    m_runner.emplace(m_system, m_presenter, m_script, m_out, m_errors, std::move(state), m_directory);
}

std::istream* open_script(const std::filesystem::path& name, std::ifstream& file) {
    if (name == "-")
        return &std::cin;
    file.open(name);
    if (!file)
        return nullptr;
    // A folder opens as a file would, and then reads as an empty script.
    std::error_code error;
    if (std::filesystem::is_directory(name, error)) {
        // is_directory reports through error, so errno is set by hand for the caller to read.
        errno = EISDIR;
        return nullptr;
    }
    return &file;
}

} // namespace platform
