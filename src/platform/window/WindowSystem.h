#pragma once

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/present/InputEvent.h"
#include "platform/present/Presenter.h"
#include "platform/window/Compositor.h"
#include "platform/window/Icon.h"
#include "platform/window/Input.h"
#include "platform/window/KeyboardFocus.h"
#include "platform/window/MenuTracker.h"
#include "platform/window/Window.h"
#include "platform/window/WindowStack.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Dialog;
class MenuPopup;

// The screen of 640 x 480 pixels and everything on it, and the message loop. Its parts: the window stack
// (z-order, owned windows in front of their owners), the compositor (what each window shows, painting),
// the keyboard focus, the menus and the input (pointer and keys). Input comes from the presenter and is
// handled as a message in turn with the others; when no message is left, the windows with invalid regions
// are painted. One instance per run.
class WindowSystem {
  public:
    static constexpr int screen_width = 640;
    static constexpr int screen_height = 480;

    explicit WindowSystem(Presenter& presenter);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Presenter& presenter() { return m_presenter; }
    const Bitmap& screen() const { return m_compositor.screen(); }

    // Puts a pop-up window on the screen in front of the others and keeps it until it is closed; it
    // becomes the front window.
    Window& show(std::unique_ptr<Window> window);
    template <class T> T& show(std::unique_ptr<T> window) {
        return static_cast<T&>(show(std::unique_ptr<Window>(std::move(window))));
    }

    // The message loop: until main is closed or the presenter ends the run. Returns the exit status (0
    // when main was closed).
    int run(Window& main);
    // Shows the dialog over its owner, which takes no input meanwhile, and handles messages until the
    // dialog ends. Returns its result; when the run ends first, the dialog is ended with ButtonCancel.
    int run_modal(std::unique_ptr<Dialog> dialog);

    // A command without source control, handled before the call returns: it goes to the window holding
    // the focus (else to receiver) and up through the parents until one handles it.
    void send_command(Window& receiver, int command);
    // The same, handled from the queue in turn: what a chosen menu item does.
    void post_command(Window& receiver, int command);
    // A left button press at a client pixel of the window, handled from the queue in turn.
    void post_left_button_down(Window& window, Point point);
    // The window's timer: once `milliseconds` have passed on the presenter's clock, its on_timer is called,
    // from the queue in turn. Starting it again starts it anew; it is stopped when the window closes.
    void start_timer(Window& window, int milliseconds);
    void stop_timer(const Window& window);

    void post_input(const InputEvent& event);
    // Handles every pending message, then every pending paint, until none is left.
    void process_pending();

    // The topmost window that takes input: an open dialog is, its owner is not.
    Window* front_window() const { return m_stack.front_window(); }
    // The window with the active caption, which takes the keyboard: the last one shown or clicked.
    Window* active_window() const { return m_focus.active(); }
    // The topmost open dialog or message box, null when none is open.
    Dialog* open_dialog() const;
    Window* focus() const { return m_focus.focus(); }
    const MenuTracker& menu_tracker() const { return m_menu; }
    MenuTracker& menu_tracker() { return m_menu; }
    const WindowStack& stack() const { return m_stack; }
    // True while a modal dialog owned by the window runs.
    bool runs_dialog_of(const Window& owner) const;

    // Icons for the icon items of dialogs, by name without regard to case.
    void add_icon(std::string name, Icon icon);
    const Icon* icon(std::string_view name) const;

    // What the menus ask for: a pop-up in front of every window, a frame painted again.
    MenuPopup& show_popup(std::unique_ptr<MenuPopup> popup);
    void invalidate_frame(const Window& window) { m_compositor.invalidate_frame(window); }

    // What a Window's own functions ask of the window system; call those instead.
    void frame_changed(const Window& window) { m_compositor.reframe(window); }
    Canvas client_canvas(Window& window) { return m_compositor.client_canvas(window); }
    // Window::close of a pop-up window, once it counts as closed: its owned windows close first.
    void take_off_screen(Window& window);
    // Drops every reference to a window and its controls: queued messages, focus, pointer, surface.
    void forget(const Window& window);
    void free_later(std::unique_ptr<Window> window) { m_stack.free_later(std::move(window)); }

  private:
    struct Message {
        enum class Type { Input, LeftButtonDown, Command, Timer };
        Type type;
        Window* target = nullptr;
        InputEvent input{};
        Point point{};
        int command = 0;
    };

    // Shows the screen and waits for the next input, or queues the timers that have run out.
    void wait_for_input();
    void dispatch(const Message& message);
    void handle_input(const InputEvent& event);
    void close_request();
    FrameLook frame_look(const Window& window) const;

    Presenter& m_presenter;
    WindowStack m_stack;
    Compositor m_compositor{m_stack};
    KeyboardFocus m_focus{m_compositor};
    MenuTracker m_menu{*this};
    Input m_input{*this, m_stack, m_compositor, m_focus, m_menu};
    std::deque<Message> m_queue;
    std::vector<Dialog*> m_modal; // innermost last
    struct Timer {
        Window* window;
        std::int64_t due; // on the presenter's clock
    };
    std::vector<Timer> m_timers; // in the order they were started

    Window* m_main = nullptr;
    bool m_main_closed = false;
    bool m_close_requested = false;
    bool m_ending = false;
    int m_exit_status = 0;

    std::map<std::string, Icon, std::less<>> m_icons;
};

} // namespace platform
