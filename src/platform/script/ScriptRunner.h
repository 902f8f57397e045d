#pragma once

#include "base/Result.h"
#include "platform/present/InputEvent.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class HeadlessPresenter;
class Window;
class WindowSystem;

// Drives the window system from a script, one command a line, as a user would with mouse and keyboard:
//
// clang-format off
//   button ID            click at the centre of that push button of the front window
//   menu CMD             open the front window's pop-ups down to the enabled item of that command, choose
//                        it; an open menu is left first
//   click X Y            press and release at client pixel X, Y of the front window
//   key NAME             a letter or digit, or a name of ScriptKeys: Tab, Shift+Tab, Space, Return,
//                        Escape, F1, F10, F12, Alt, Alt+F4, Left, Right, Up, Down, PageUp, PageDown, Home, End
//   drag X1 Y1 X2 Y2     press at a screen pixel, move, release at another
//   shot FILE            the front window's client area as a PNG
//   screen FILE          the whole screen as a PNG
//   state                the line that the state callback returns, on the output stream
// clang-format on
//
// Blank lines and lines starting with # are skipped. A line is read only when the window system waits for
// input, so everything the previous line caused has been handled and painted. A line that cannot be
// carried out writes "script:LINE: reason" on the error stream and ends the run with status 1; the end of
// the script ends it with status 0.
class ScriptRunner {
  public:
    using StateCallback = std::function<std::string()>;

    // The state lines go to out, the reason a line fails to errors (the program passes std::cout and
    // std::cerr). Relative file names of shots are taken from directory (empty: the current directory).
    ScriptRunner(WindowSystem& system, HeadlessPresenter& presenter, std::istream& script, std::ostream& out,
                 std::ostream& errors, StateCallback state, std::filesystem::path directory = {});

  private:
    InputEvent next_event();
    // Each carries out its part of a line, or fails with the reason it cannot.
    base::Result<> run_line(std::string_view line);
    base::Result<> start_menu(int command);
    base::Result<> next_menu_step();
    base::Result<> key(std::string_view name);
    base::Result<> write_shot(std::string_view file, bool whole_screen);
    void click(int x, int y);

    WindowSystem& m_system;
    std::istream& m_script;
    std::ostream& m_out;
    std::ostream& m_errors;
    StateCallback m_state;
    std::filesystem::path m_directory;
    int m_line = 0;
    std::deque<InputEvent> m_events;
    // The clicks of a menu command still to make: the path to the item, and how far they got.
    std::vector<int> m_menu_path;
    std::size_t m_menu_step = 0;
    Window* m_menu_window = nullptr;
};

} // namespace platform
