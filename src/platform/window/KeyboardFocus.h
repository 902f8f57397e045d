#pragma once

#include <map>

namespace platform {

class Compositor;
class Window;

// Where the keyboard goes: the active window, which shows the active caption, and the focus, which is the
// active window or one of its push buttons. A window that stops being active keeps the focus it had for
// when it comes back.
class KeyboardFocus {
  public:
    explicit KeyboardFocus(Compositor& compositor);

    Window* active() const { return m_active; }
    Window* focus() const { return m_focus; }

    void set_active(Window* window);
    void set_focus(Window* window);
    // The focus a window takes when it first becomes active.
    void set_initial_focus(const Window& window, Window* focus);
    // A window or control leaves the screen: the activation and focus on it, or kept for it, are dropped.
    void forget(const Window& window);
    void clear();

  private:
    Compositor& m_compositor;
    Window* m_active = nullptr;
    Window* m_focus = nullptr;
    std::map<const Window*, Window*> m_kept; // the focus each inactive window had
};

} // namespace platform
