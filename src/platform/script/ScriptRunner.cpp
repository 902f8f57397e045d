/*
 * Turns script lines into input events, reading on only when the window system asks for input and
 * none is queued. run_line either acts at once (shot, screen, state) or queues mouse and key
 * events. A menu command spans several calls: start_menu stores the path, and next_menu_step
 * queues one click each time the queue has drained, since a pop-up's rows can be found only after
 * the click that opens it was handled. A failing line ends the run with status 1, the script's end
 * with status 0.
 */
#include "platform/script/ScriptRunner.h"
#include "base/QuotedBytes.h"

#include "platform/Png.h"
#include "platform/Utf8Path.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/script/ScriptKeys.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowPicture.h"
#include "platform/window/WindowSystem.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace platform {

namespace {

// The words are views into line and must not outlive its text. Runs of blanks count as one
// separator.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos)
            return words;
        // The last word has no blank after it; npos is then lowered to the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// Only the ends are cut, so blanks inside a file name survive.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The numbers of a command's arguments, or the reason they are not what it takes.
base::Result<std::vector<int>> parse_numbers(std::string_view command,
                                             const std::vector<std::string_view>& words, std::size_t count) {
    if (words.size() != count + 1) {
        // Indexed by count, which must therefore stay within 0 to 4.
        const char* counts[] = {"no argument", "one number", "two numbers", "three numbers", "four numbers"};
        return base::Failure{std::string(command) + " takes " + counts[count]};
    }
    std::vector<int> numbers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        int value = 0;
        const char* end = words[i].data() + words[i].size();
        const auto [ptr, error] = std::from_chars(words[i].data(), end, value);
        // from_chars stops at the first character it cannot use, so the test of ptr is what
        // refuses "12x"; a number too large for int comes back as an error.
        if (error != std::errc{} || ptr != end)
            return base::Failure{base::QuotedBytes(words[i]) + " is not a number"};
        numbers.push_back(value);
    }
    return numbers;
}

Point center_of(const Rect& rect) {
    return {rect.left + rect.width() / 2, rect.top + rect.height() / 2};
}

constexpr Rect screen_rect{0, 0, WindowSystem::screen_width, WindowSystem::screen_height};

} // namespace

ScriptRunner::ScriptRunner(WindowSystem& system, HeadlessPresenter& presenter, std::istream& script,
                           std::ostream& out, std::ostream& errors, StateCallback state,
                           std::filesystem::path directory)
    : m_system(system), m_script(script), m_out(out), m_errors(errors), m_state(std::move(state)),
      m_directory(std::move(directory)) {
    // The feeder holds this, so the runner must stay where it is for as long as the presenter may
    // ask for input.
    presenter.set_feeder([this] { return next_event(); });
}

InputEvent ScriptRunner::next_event() {
    // Comments, blank lines, shots and state lines queue nothing, so several lines may run in one
    // call. A line runs only once all events of the lines before it have been handed out.
    while (m_events.empty()) {
        base::Result<> step;
        if (!m_menu_path.empty()) {
            step = next_menu_step();
        } else {
            std::string line;
            if (!std::getline(m_script, line))
                return InputEvent::end_run(0);
            // Later steps of a menu command do not count up, so their failure still names the
            // menu's own line.
            ++m_line;
            // Lets scripts with CR LF line ends run as well.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            step = run_line(line);
        }
        if (!step) {
            m_events.clear();
            m_menu_path.clear();
            m_errors << "script:" << m_line << ": " << step.error().reason << std::endl;
            return InputEvent::end_run(1);
        }
    }
    const InputEvent event = m_events.front();
    m_events.pop_front();
    return event;
}

base::Result<> ScriptRunner::run_line(std::string_view line) {
    const std::vector<std::string_view> words = split(line);
    if (words.empty() || words.front().starts_with('#'))
        return {};
    const std::string_view command = words.front();
    // Taken from the line and not from words, so that a file name may hold blanks.
    const std::string_view rest = trimmed(line.substr(line.find(command) + command.size()));

    if (command == "shot" || command == "screen") {
        if (rest.empty())
            return base::Failure{std::string(command) + " takes a file name"};
        return write_shot(rest, command == "screen");
    }
    if (command == "state") {
        if (words.size() != 1)
            return base::Failure{"state takes no argument"};
        if (!m_state)
            return base::Failure{"this program gives no state"};
        m_out << m_state() << std::endl;
        return {};
    }
    if (command == "key") {
        if (words.size() != 2)
            return base::Failure{"key takes one key name"};
        return key(words[1]);
    }
    if (command == "drag") {
        const base::Result<std::vector<int>> parsed = parse_numbers(command, words, 4);
        if (!parsed)
            return parsed.error();
        const std::vector<int>& numbers = *parsed;
        // Both ends are checked before anything is queued, so a refused drag leaves no button held
        // down. These are screen pixels, unlike the numbers of click.
        for (std::size_t i = 0; i < 4; i += 2) {
            if (!screen_rect.contains({numbers[i], numbers[i + 1]}))
                return base::Failure{std::to_string(numbers[i]) + " " + std::to_string(numbers[i + 1]) +
                                     " is outside the screen"};
        }
        m_events.push_back(InputEvent::mouse(InputEventType::MouseDown, numbers[0], numbers[1]));
        m_events.push_back(InputEvent::mouse(InputEventType::MouseMove, numbers[2], numbers[3]));
        m_events.push_back(InputEvent::mouse(InputEventType::MouseUp, numbers[2], numbers[3]));
        return {};
    }
    if (command != "button" && command != "menu" && command != "click")
        return base::Failure{"unknown command " + base::QuotedBytes(command)};

    const base::Result<std::vector<int>> parsed = parse_numbers(command, words, command == "click" ? 2 : 1);
    if (!parsed)
        return parsed.error();
    const std::vector<int>& numbers = *parsed;
    Window* front = m_system.front_window();
    if (!front)
        return base::Failure{"no window takes input"};
    if (command == "menu")
        return start_menu(numbers[0]);
    if (command == "button") {
        const PushButton* button = front->button(numbers[0]);
        if (!button)
            return base::Failure{"no button " + std::to_string(numbers[0]) + " in the front window"};
        if (button->is_grayed())
            return base::Failure{"button " + std::to_string(numbers[0]) + " is grayed"};
        const Point center = button->screen_center();
        if (!screen_rect.contains(center))
            return base::Failure{"button " + std::to_string(numbers[0]) + " is off the screen"};
        click(center.x, center.y);
        return {};
    }
    const Point origin = front->client_origin();
    // Click counts from the front window's client area: with its origin at 10 30, "click 5 7"
    // presses the screen pixel 15 37.
    const Point point{origin.x + numbers[0], origin.y + numbers[1]};
    if (!screen_rect.contains(point))
        return base::Failure{std::to_string(numbers[0]) + " " + std::to_string(numbers[1]) +
                             " is outside the screen"};
    click(point.x, point.y);
    return {};
}

// Needs a front window, which run_line has checked. An empty path stands both for a window without
// a menu and for a command its menu lacks.
base::Result<> ScriptRunner::start_menu(int command) {
    Window& front = *m_system.front_window();
    const Menu* menu = front.menu();
    const std::vector<int> path = menu ? menu->path_to(command) : std::vector<int>{};
    if (path.empty())
        return base::Failure{"no menu item " + std::to_string(command) + " in the front window"};
    if (!menu->is_enabled(command))
        return base::Failure{"menu item " + std::to_string(command) + " is grayed"};
    m_menu_path = path;
    m_menu_step = 0;
    m_menu_window = &front;
    // Whatever menu is open, or highlighted from the keyboard, is left first with F10, so that the clicks
    // start from the bar as a user's would.
    if (m_system.menu_tracker().is_active()) {
        // With these two queued, next_event takes the first menu step only after both have been
        // handed out.
        m_events.push_back(InputEvent::key_down(Key::F10));
        m_events.push_back(InputEvent::key_up(Key::F10));
        return {};
    }
    return next_menu_step();
}

// One click of a menu command: on the bar first, then on a row of each pop-up as it has opened.
base::Result<> ScriptRunner::next_menu_step() {
    // The window may have closed or lost the front since the last click, so it is compared before
    // it is used below.
    if (m_system.front_window() != m_menu_window)
        return base::Failure{"the menu's window is no longer in front"};
    std::optional<Rect> target;
    // For the path {2, 0}, step 0 clicks item 2 of the bar and step 1 clicks row 0 of pop-up 0.
    if (m_menu_step == 0)
        target = WindowFrame(*m_menu_window).bar_items()[m_menu_path[0]];
    else
        target = m_system.menu_tracker().row(m_menu_step - 1, m_menu_path[m_menu_step]);
    if (!target)
        return base::Failure{"the menu did not open"};
    // Clearing the path after the last step sends next_event back to reading lines; target is a
    // copy and stays usable.
    if (++m_menu_step == m_menu_path.size())
        m_menu_path.clear();
    const Point center = center_of(*target);
    click(center.x, center.y);
    return {};
}

base::Result<> ScriptRunner::key(std::string_view name) {
    auto press = [this](Key key, char character = 0) {
        m_events.push_back(InputEvent::key_down(key, character));
        m_events.push_back(InputEvent::key_up(key, character));
    };
    // Letters are raised to upper case, so "a" and "A" press the same key. The casts matter
    // because isalnum and toupper are undefined for negative values.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        press(Key::Character, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
        return {};
    }
    const ScriptKey* named = find_script_key(name);
    if (!named)
        return base::Failure{"unknown key " + base::QuotedBytes(name)};
    // The modifier encloses the key: Shift+Tab queues Shift down, Tab down, Tab up, Shift up.
    if (named->modifier != Key::None)
        m_events.push_back(InputEvent::key_down(named->modifier));
    press(named->key);
    if (named->modifier != Key::None)
        m_events.push_back(InputEvent::key_up(named->modifier));
    return {};
}

base::Result<> ScriptRunner::write_shot(std::string_view file, bool whole_screen) {
    // An absolute file name replaces the directory instead of being joined to it.
    const std::filesystem::path path = m_directory / path_from_utf8(file);
    const Window* front = m_system.front_window();
    // The whole screen can be written without a front window; only a window's picture needs one.
    if (!whole_screen && !front)
        return base::Failure{"no window takes input"};
    const base::Result<> written =
        whole_screen ? write_png(path, m_system.screen()) : write_client_picture(path, m_system, *front);
    return written;
}

// Queues the press and release without handling them; x and y are screen pixels that the callers
// work out.
void ScriptRunner::click(int x, int y) {
    m_events.push_back(InputEvent::mouse(InputEventType::MouseDown, x, y));
    m_events.push_back(InputEvent::mouse(InputEventType::MouseUp, x, y));
}

} // namespace platform
