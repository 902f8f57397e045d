#pragma once

#include "platform/Rect.h"
#include "platform/present/InputEvent.h"

namespace platform {

class Compositor;
class KeyboardFocus;
class MenuTracker;
class PushButton;
class Window;
class WindowStack;
class WindowSystem;

// What the mouse and the keyboard do: a press on a window makes it active and, by the part it hits,
// starts a menu, a drag by the caption, a press of the minimize box or of a push button, or reaches the
// window as a click; the pointer stays with what it started until the release. Keys open and drive the
// menus, move the focus and press buttons; a key the window system does not use goes to the window
// objects (Window::on_key).
class Input {
  public:
    Input(WindowSystem& system, WindowStack& stack, Compositor& compositor, KeyboardFocus& focus,
          MenuTracker& menu);

    void mouse_down(Point point);
    void mouse_move(Point point);
    void mouse_up(Point point);
    void key_down(Key key, char character);
    void key_up(Key key);

    bool minimize_pressed(const Window& window) const;
    // A window or control leaves the screen: the pointer or key that held it lets go.
    void forget(const Window& window);

  private:
    enum class Pointer { Idle, Menu, Dragging, PressingButton, PressingMinimize };

    void activate(Window& window);
    void click(PushButton& button);
    void focus_next_button(Window& window, int step);
    void send_key(Key key, char character);

    WindowSystem& m_system;
    WindowStack& m_stack;
    Compositor& m_compositor;
    KeyboardFocus& m_focus;
    MenuTracker& m_menu;

    Pointer m_pointer = Pointer::Idle;
    Window* m_pointer_window = nullptr;
    Point m_drag_offset;
    bool m_minimize_inside = false;
    PushButton* m_space_button = nullptr;
    bool m_alt_held = false;
    bool m_alt_alone = false;
    bool m_shift_held = false;
};

} // namespace platform
