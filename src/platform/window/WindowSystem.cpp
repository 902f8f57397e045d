/*
 * Runs the windows: input, posted commands and clicks, and timers become messages in m_queue,
 * which process_pending hands out one at a time, painting a window only when the queue is empty.
 * run is the main loop and run_modal a further loop for a dialog; both share the queue, the timers
 * and m_ending, and wait in wait_for_input. Messages and timers hold plain window pointers, so a
 * window leaving the screen must pass through forget.
 */
#include "platform/window/WindowSystem.h"

#include "platform/window/Dialog.h"
#include "platform/window/MenuPopup.h"
#include "platform/window/PushButton.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

} // namespace

WindowSystem::WindowSystem(Presenter& presenter) : m_presenter(presenter) {}

// The windows still on the screen are freed first, while everything their destructors might ask about
// still stands; none of them counts as on the screen any more.
WindowSystem::~WindowSystem() {
    m_menu.cancel();
    m_queue.clear();
    m_focus.clear();
    m_stack.free_all();
}

// ---- Windows on the screen ----

Window& WindowSystem::show(std::unique_ptr<Window> window) {
    m_menu.cancel();
    Window& shown = m_stack.push(std::move(window));
    m_focus.set_initial_focus(shown, shown.initial_focus());
    m_compositor.restack();
    m_focus.set_active(&shown);
    return shown;
}

// Unlike show, this leaves the menu, the focus and the active window as they are, since the pop-up
// is part of the open menu.
MenuPopup& WindowSystem::show_popup(std::unique_ptr<MenuPopup> popup) {
    MenuPopup& shown = *popup;
    m_stack.push(std::move(popup));
    m_compositor.restack();
    return shown;
}

void WindowSystem::take_off_screen(Window& window) {
    for (Window* owned : m_stack.owned_by(window))
        owned->close();
    if (m_menu.owner() == &window)
        m_menu.cancel();
    window.on_destroy();
    for (const std::unique_ptr<PushButton>& control : window.controls())
        control->on_destroy();
    const bool was_active = m_focus.active() == &window;
    forget(window);
    // This must come before the owner is tested below: is_enabled is false for the owner while its
    // dialog is in m_modal, so a closing dialog could not make its owner active again.
    std::erase(m_modal, &window);
    m_stack.remove(window);
    m_compositor.restack();
    if (was_active) {
        // The owner takes over, unless it waits for a dialog of its own.
        Window* owner = window.parent();
        m_focus.set_active(owner && owner->is_shown() && owner->is_enabled() ? owner : front_window());
    }
    if (&window == m_main)
        m_main_closed = true;
}

void WindowSystem::forget(const Window& window) {
    // dispatch calls the target without a test, so messages to the window or to its controls must
    // go. Input messages have no target and stay.
    std::erase_if(m_queue, [&](const Message& m) {
        return m.target == &window || (m.target && m.target->is_control() && m.target->parent() == &window);
    });
    stop_timer(window);
    m_focus.forget(window);
    m_input.forget(window);
    m_compositor.forget(window);
}

Dialog* WindowSystem::open_dialog() const {
    const std::vector<Window*>& z = m_stack.bottom_to_top();
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        if (const auto modal = std::ranges::find(m_modal, *it); modal != m_modal.end())
            return *modal;
    }
    return nullptr;
}

bool WindowSystem::runs_dialog_of(const Window& owner) const {
    return std::ranges::any_of(m_modal, [&](const Dialog* dialog) { return dialog->parent() == &owner; });
}

void WindowSystem::add_icon(std::string name, Icon icon) {
    m_icons.insert_or_assign(lower(name), std::move(icon));
}

const Icon* WindowSystem::icon(std::string_view name) const {
    const auto found = m_icons.find(lower(name));
    return found == m_icons.end() ? nullptr : &found->second;
}

FrameLook WindowSystem::frame_look(const Window& window) const {
    return {&window == m_focus.active(), m_menu.bar_highlight(window), m_input.minimize_pressed(window)};
}

// ---- Messages ----

int WindowSystem::run(Window& main) {
    m_main = &main;
    m_main_closed = false;
    while (!m_ending && !m_main_closed) {
        process_pending();
        if (m_ending || m_main_closed)
            break;
        // The request waits while a dialog is open, so that the main window's on_close does not
        // run on top of one. The flag is cleared first: a window that stays open is asked once per
        // request.
        if (m_close_requested && m_modal.empty()) {
            m_close_requested = false;
            main.on_close();
            continue;
        }
        // No handler called by process_pending is running here, so closed windows can go.
        // run_modal does not do this, as the handler that opened the dialog may still be using
        // one.
        m_stack.free_closed();
        wait_for_input();
    }
    m_main = nullptr;
    return m_exit_status;
}

int WindowSystem::run_modal(std::unique_ptr<Dialog> dialog) {
    Dialog& running = *dialog;
    // Entered before show, so the owner is already disabled when the dialog appears.
    m_modal.push_back(&running);
    show(std::move(dialog));
    while (running.is_shown() && !m_ending) {
        process_pending();
        if (!running.is_shown() || m_ending)
            break;
        wait_for_input();
    }
    if (running.is_shown())
        running.end_dialog(ButtonCancel);
    // A closed dialog still exists here, because free_closed is left to the loop in run.
    return running.result();
}

void WindowSystem::send_command(Window& receiver, int command) {
    // The focus comes before the receiver, which gets the command only if nothing has the focus or
    // if it is reached going up from the focus through the parents.
    for (Window* window = focus() ? focus() : &receiver; window; window = window->parent()) {
        if (window->on_command(command))
            return;
    }
}

void WindowSystem::post_command(Window& receiver, int command) {
    m_queue.push_back({Message::Type::Command, &receiver, {}, {}, command});
}

void WindowSystem::post_left_button_down(Window& window, Point point) {
    m_queue.push_back({Message::Type::LeftButtonDown, &window, {}, point, 0});
}

void WindowSystem::start_timer(Window& window, int milliseconds) {
    // A window has one timer at most; starting it again replaces the old due time.
    stop_timer(window);
    m_timers.push_back({&window, m_presenter.steady_milliseconds() + milliseconds});
}

void WindowSystem::stop_timer(const Window& window) {
    std::erase_if(m_timers, [&](const Timer& timer) { return timer.window == &window; });
}

void WindowSystem::wait_for_input() {
    const std::int64_t now = m_presenter.steady_milliseconds();
    // Timers run once: those due are queued and removed, both by the same now, and the early
    // return lets them run before any waiting.
    for (const Timer& timer : m_timers)
        if (timer.due <= now)
            m_queue.push_back({Message::Type::Timer, timer.window, {}, {}, 0});
    if (std::erase_if(m_timers, [&](const Timer& timer) { return timer.due <= now; }) > 0)
        return;
    m_presenter.present(screen());
    if (m_timers.empty()) {
        post_input(m_presenter.wait_event());
        return;
    }
    // The due timers are gone, so the wait is above 0: at 1000, with timers due at 1030 and 1200,
    // it is 30 milliseconds. A timeout posts nothing; the next call queues the timer.
    const auto next = std::ranges::min_element(m_timers, {}, &Timer::due);
    const InputEvent event = m_presenter.wait_event_for(static_cast<int>(next->due - now));
    if (event.type != InputEventType::Timeout)
        post_input(event);
}

void WindowSystem::post_input(const InputEvent& event) {
    m_queue.push_back({Message::Type::Input, nullptr, event, {}, 0});
}

void WindowSystem::process_pending() {
    while (!m_ending) {
        if (!m_queue.empty()) {
            // Copied and taken off the queue before dispatch, since a handler may open a dialog
            // whose loop works on the same queue, or close a window and so have forget erase
            // entries.
            const Message message = m_queue.front();
            m_queue.pop_front();
            dispatch(message);
            continue;
        }
        Window* window = m_compositor.next_to_paint();
        if (!window)
            return;
        m_compositor.paint(*window, frame_look(*window));
    }
}

void WindowSystem::dispatch(const Message& message) {
    switch (message.type) {
    case Message::Type::Input:
        handle_input(message.input);
        break;
    case Message::Type::LeftButtonDown:
        message.target->on_left_button_down(message.point.x, message.point.y);
        break;
    case Message::Type::Command:
        send_command(*message.target, message.command);
        break;
    case Message::Type::Timer:
        message.target->on_timer();
        break;
    }
}

void WindowSystem::handle_input(const InputEvent& event) {
    const Point point{event.x, event.y};
    switch (event.type) {
    case InputEventType::MouseDown:
        m_input.mouse_down(point);
        break;
    case InputEventType::MouseMove:
        m_input.mouse_move(point);
        break;
    case InputEventType::MouseUp:
        m_input.mouse_up(point);
        break;
    case InputEventType::KeyDown:
        m_input.key_down(event.key, event.character);
        break;
    case InputEventType::KeyUp:
        m_input.key_up(event.key);
        break;
    case InputEventType::CloseRequest:
        close_request();
        break;
    case InputEventType::EndRun:
        // The message loops all test m_ending, so open dialogs are cancelled on the way out and
        // run returns this status.
        m_ending = true;
        m_exit_status = event.exit_status;
        break;
    case InputEventType::Timeout:
        break;
    }
}

// The real window's close button: Close from the main window's system menu, once the open dialogs have
// ended and their loops returned.
void WindowSystem::close_request() {
    m_menu.cancel();
    m_close_requested = true;
    // A copy, because a dialog taken off the screen is erased from m_modal.
    const std::vector<Dialog*> open = m_modal;
    for (Dialog* dialog : open)
        dialog->end_dialog(ButtonCancel);
}

} // namespace platform
