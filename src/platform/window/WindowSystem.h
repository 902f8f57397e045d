#pragma once

#include "Bitmap.h"
#include "Canvas.h"
#include "Icon.h"
#include "InputEvent.h"
#include "MenuTracker.h"
#include "Presenter.h"
#include "Window.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Dialog;
class MenuPopup;
class PushButton;

// The screen of 640 x 480 pixels and everything on it: pop-up windows in z-order (owned windows in front
// of their owners), the focus, the menus, the message queue and painting. Input comes from the presenter
// and is handled as a message in turn with the others; when no message is left, the windows with invalid
// regions are painted. One instance per run.
class WindowSystem {
  public:
    static constexpr int screen_width = 640;
    static constexpr int screen_height = 480;

    explicit WindowSystem(Presenter& presenter);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Presenter& presenter() { return m_presenter; }
    const Bitmap& screen() const { return m_screen; }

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

    void post_input(const InputEvent& event);
    // Handles every pending message, then every pending paint, until none is left.
    void process_pending();

    // The topmost window that takes input: an open dialog is, its owner is not.
    Window* front_window() const;
    // The window with the active caption, which takes the keyboard: the last one shown or clicked.
    Window* active_window() const { return m_active; }
    // The topmost open dialog or message box, null when none is open.
    Dialog* open_dialog() const;
    Window* focus() const { return m_focus; }
    const MenuTracker& menu_tracker() const { return m_menu; }

    // Icons for the icon items of dialogs, by name without regard to case.
    void add_icon(std::string name, Icon icon);
    const Icon* icon(std::string_view name) const;

  private:
    friend class Window;
    friend class MenuTracker;

    struct Message {
        enum class Type { Input, LeftButtonDown, Command };
        Type type;
        Window* target = nullptr;
        InputEvent input{};
        Point point{};
        int command = 0;
    };

    enum class Pointer { Idle, Menu, Dragging, PressingButton, PressingMinimize };

    // Called by Window.
    void frame_changed(Window& window, const Rect& old_frame);
    void control_added(Window& control);
    void invalidate(Window& window, const Rect& rect, Erase erase);
    Canvas client_canvas(Window& window);
    void destroy(Window& window);
    // Called by MenuTracker.
    MenuPopup& show_popup(std::unique_ptr<MenuPopup> popup);
    void invalidate_frame(Window& window) { window.m_frame_dirty = true; }
    void system_command(Window& window, int command);

    void dispatch(const Message& message);
    void handle_input(const InputEvent& event);
    void mouse_down(Point point);
    void mouse_move(Point point);
    void mouse_up(Point point);
    void key_down(Key key, char character);
    void key_up(Key key);
    void close_request();
    void click(PushButton& button);
    void focus_next_button(Window& window);
    void set_focus(Window* window);

    void destroy_control(Window& control);
    void forget(Window& window);
    void activate(Window& window);
    void update_visibility();
    void expose(Window& window, const Region& exposed);
    void set_active(Window* window);
    Window* next_to_paint() const;
    void paint(Window& window);
    void paint_client(Window& window, Region clip);
    Region client_visible(const Window& window) const;
    Region control_visible(const Window& control) const;
    Rect control_screen_rect(const Window& control) const;
    bool on_screen(const Window& window) const;
    Window* window_at(Point point) const;
    PushButton* button_at(const Window& window, Point point) const;

    Presenter& m_presenter;
    Bitmap m_screen;
    std::vector<std::unique_ptr<Window>> m_windows; // on the screen, in the order shown
    std::vector<std::unique_ptr<Window>> m_closed;  // freed once no handler can be running
    std::vector<Window*> m_z;                       // bottom first
    Region m_desktop_visible;
    std::deque<Message> m_queue;
    MenuTracker m_menu;
    Window* m_focus = nullptr;
    Window* m_active = nullptr;   // takes the keyboard; the focus is in it
    std::vector<Dialog*> m_modal; // innermost last

    Pointer m_pointer = Pointer::Idle;
    Window* m_pointer_window = nullptr;
    Point m_drag_offset;
    bool m_minimize_inside = false;
    PushButton* m_space_button = nullptr;
    bool m_alt_held = false;
    bool m_alt_alone = false;

    Window* m_main = nullptr;
    bool m_main_closed = false;
    bool m_close_requested = false;
    bool m_ending = false;
    int m_exit_status = 0;

    std::map<std::string, Icon, std::less<>> m_icons;
};

} // namespace platform
