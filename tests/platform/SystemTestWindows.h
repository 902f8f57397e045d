/*
 * Gives window-system tests a headless desk whose windows append each left press, command, button,
 * destruction and, on request, key to a log. A test shows windows through the desk, sets their
 * public fields, feeds input and then compares the log or samples the screen. The input helpers
 * post their whole gesture first and call process_pending once at the end. The windows write
 * through a reference to one vector, so the entries of several windows stand in the order they
 * were made.
 */
#pragma once

#include "platform/present/HeadlessPresenter.h"
#include "platform/script/ScriptKeys.h"
#include "platform/window/Dialog.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowSystem.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Small windows for the window system's tests: each writes what reaches it into a shared log and paints
// its client area in one colour.
namespace test_windows {

inline constexpr platform::Color green{0, 255, 0};
inline constexpr platform::Color blue{0, 0, 255};
inline constexpr platform::Color magenta{255, 0, 255};
inline constexpr platform::Color light_grey{192, 192, 192};

// The script's name of a key pressed alone; F4, which a script presses only with Alt, is "F4".
inline std::string key_name(platform::Key key, char character) {
    if (key == platform::Key::Character)
        return std::string(1, character);
    // Must come before the table search, which skips entries with a modifier and would end in the
    // numeric fallback.
    if (key == platform::Key::F4)
        return "F4";
    for (const platform::ScriptKey& named : platform::script_keys())
        if (named.key == key && named.modifier == platform::Key::None)
            return std::string(named.name);
    return "key " + std::to_string(static_cast<int>(key));
}

class LoggingWindow : public platform::Window {
  public:
    // The base is initialised before the members, so it still gets the full name before the move
    // empties the parameter.
    LoggingWindow(platform::WindowSystem& system, platform::Window* owner, std::string name,
                  std::vector<std::string>& log)
        : Window(system, owner, name), m_name(std::move(name)), m_log(log) {}

    std::set<int> handled_commands;
    std::set<int> handled_buttons;
    // An id with an entry here also counts as handled, without being in handled_buttons.
    std::map<int, std::function<void()>> button_actions; // run when the button is clicked
    platform::Color paint_color = green;
    bool paints = true; // false: the paint routine draws nothing
    // Goes up on each on_paint call, even when paints is false.
    int paint_count = 0;
    bool logs_keys = false; // true: the keys that reach the window are logged
    std::set<platform::Key> handled_keys;

  protected:
    void on_paint(platform::Canvas& canvas) override {
        ++paint_count;
        if (paints)
            canvas.fill_rect(client_rect(), paint_color);
    }
    void on_left_button_down(int x, int y) override {
        m_log.push_back(m_name + ":down " + std::to_string(x) + "," + std::to_string(y));
    }
    bool on_command(int command) override {
        // Logged before the answer is looked up, so a refused command leaves an entry too.
        m_log.push_back(m_name + ":command " + std::to_string(command));
        return handled_commands.contains(command);
    }
    bool on_button(int id) override {
        m_log.push_back(m_name + ":button " + std::to_string(id));
        // Runs after the click is logged, so entries the action causes come later in the log.
        if (const auto action = button_actions.find(id); action != button_actions.end())
            action->second();
        return handled_buttons.contains(id) || button_actions.contains(id);
    }
    bool on_key(platform::Key key, char character) override {
        if (logs_keys)
            m_log.push_back(m_name + ":key " + key_name(key, character));
        // Independent of logs_keys: a key can be handled without being logged.
        return handled_keys.contains(key);
    }
    void on_destroy() override { m_log.push_back(m_name + ":destroy"); }

  private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

// A window system with nothing on it, fed by hand.
struct Desk {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system{presenter};
    std::vector<std::string> log;

    // The window system takes ownership; the reference is good only as long as the window exists.
    // Without an owner the window stands alone.
    LoggingWindow& show(std::string name, platform::Window* owner = nullptr) {
        return system.show(std::make_unique<LoggingWindow>(system, owner, std::move(name), log));
    }
    // Takes screen coordinates; client_point converts from client ones.
    void click(platform::Point screen) {
        system.post_input(
            platform::InputEvent::mouse(platform::InputEventType::MouseDown, screen.x, screen.y));
        system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseUp, screen.x, screen.y));
        system.process_pending();
    }
    // Sends a single move straight to the end point, with no positions in between.
    void drag(platform::Point from, platform::Point to) {
        system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseDown, from.x, from.y));
        system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseMove, to.x, to.y));
        system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseUp, to.x, to.y));
        system.process_pending();
    }
    // The character matters for Key::Character, as in press(Key::Character, 'C'); other keys can
    // leave it 0.
    void press(platform::Key key, char character = 0) {
        system.post_input(platform::InputEvent::key_down(key, character));
        system.post_input(platform::InputEvent::key_up(key, character));
        system.process_pending();
    }
    // The screen colour at a client pixel of a window.
    platform::Color pixel(const platform::Window& window, int x, int y) const {
        const platform::Point origin = window.client_origin();
        return system.screen().pixel(origin.x + x, origin.y + y);
    }
};

// With a client origin of 30,50 the client pixel 5,5 becomes 35,55.
inline platform::Point client_point(const platform::Window& window, int x, int y) {
    const platform::Point origin = window.client_origin();
    return {origin.x + x, origin.y + y};
}

} // namespace test_windows
