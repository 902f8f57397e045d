#pragma once

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Region.h"

#include <map>

namespace platform {

class Window;
class WindowStack;

// How a window's frame looks at the moment: what the keyboard focus, the menu and the pointer make of it.
struct FrameLook {
    bool active = false;
    int highlighted_bar_item = -1;
    bool minimize_pressed = false;
};

// The screen and what each window of the stack shows of itself. Whatever a change of the stack uncovers
// is invalidated with erase, the desktop that comes to light is filled at once; the windows with invalid
// regions, or frames, are painted one at a time, bottom first, each clipped to its visible part with its
// push buttons cut out.
class Compositor {
  public:
    explicit Compositor(const WindowStack& stack);

    const Bitmap& screen() const { return m_screen; }

    // After a window was put on the stack, taken off or raised.
    void restack();
    // A window moved or changed its frame: everything it shows is exposed anew.
    void reframe(const Window& window);
    void forget(const Window& window);
    void invalidate_frame(const Window& window);

    // The client area of a window or control, clipped to its visible part; nothing when it is not on the
    // screen.
    Canvas client_canvas(Window& window);

    // The bottommost window with something to paint, in its frame, its client area or a push button.
    Window* next_to_paint() const;
    void paint(Window& window, const FrameLook& look);

  private:
    struct Surface {
        Region visible; // screen pixels
        bool frame_invalid = false;
    };

    void expose(Window& window, const Region& exposed);
    void paint_client(Window& window, Region clip);
    bool on_screen(const Window& window) const;
    Region visible(const Window& window) const;
    Region client_visible(const Window& window) const;
    Region control_visible(const Window& control) const;

    const WindowStack& m_stack;
    Bitmap m_screen;
    std::map<const Window*, Surface> m_surfaces;
    Region m_desktop_visible;
};

} // namespace platform
