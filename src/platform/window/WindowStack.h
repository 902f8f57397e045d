#pragma once

#include "platform/Rect.h"

#include <memory>
#include <vector>

namespace platform {

class Window;

// The pop-up windows on the screen in z-order, and their objects: it owns every window shown until the
// window is closed, and a closed one until no handler can be running any more (free_closed).
class WindowStack {
  public:
    WindowStack() = default;
    ~WindowStack();
    WindowStack(const WindowStack&) = delete;
    WindowStack& operator=(const WindowStack&) = delete;

    // Puts a window in front of all others.
    Window& push(std::unique_ptr<Window> window);
    // Brings the window and the windows it owns, directly or not, to the front, keeping their order.
    void raise(const Window& window);
    // Takes a window off the screen; its object lives on until free_closed.
    void remove(const Window& window);
    // Keeps an object taken off the screen elsewhere (a control) until free_closed.
    void free_later(std::unique_ptr<Window> window);
    void free_closed();
    // Frees every window, the ones on the screen first, with the stack already empty.
    void free_all();

    bool holds(const Window& window) const;
    // Bottom first.
    const std::vector<Window*>& bottom_to_top() const { return m_z; }
    // The topmost window that takes input: an open dialog is, its owner and a menu pop-up are not.
    Window* front_window() const;
    // The topmost window whose frame holds the screen point.
    Window* window_at(Point point) const;
    // The windows owned by owner, bottom first.
    std::vector<Window*> owned_by(const Window& owner) const;

  private:
    std::vector<std::unique_ptr<Window>> m_windows; // on the screen, in the order shown
    std::vector<std::unique_ptr<Window>> m_closed;
    std::vector<Window*> m_z; // bottom first
};

} // namespace platform
