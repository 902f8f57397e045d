/*
 * Keeps a record of which screen pixels each stacked window shows and repaints from the
 * differences. restack() compares the new visible regions with those stored in m_surfaces;
 * expose() turns the gain into invalid regions and frame flags, while bare desktop is filled at
 * once. Window drawing waits until a window from next_to_paint() is handed to paint(), which clips
 * to the stored regions, so a changed stack must be restacked before painting. Stored regions are
 * in screen pixels, invalid regions in the client coordinates of their window or button.
 */
#include "platform/window/Compositor.h"

#include "platform/window/PushButton.h"
#include "platform/window/SystemColors.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowStack.h"
#include "platform/window/WindowSystem.h"

namespace platform {

namespace {

constexpr Rect screen_rect{0, 0, WindowSystem::screen_width, WindowSystem::screen_height};

// A control's frame is relative to its parent's client area: left 10 in a client area starting at
// x 100 gives 110 on the screen. The control must have a parent.
Rect control_screen_rect(const Window& control) {
    const Point origin = control.parent()->client_origin();
    return control.frame().translated(origin.x, origin.y);
}

} // namespace

// The desktop is painted where it shows when the windows are first stacked: at the start the main window
// covers it all, and the screen need not be painted twice.
Compositor::Compositor(const WindowStack& stack)
    : m_stack(stack), m_screen(screen_rect.width(), screen_rect.height()) {}

// Recomputes what each window shows of itself, from the top down.
void Compositor::restack() {
    Region covered;
    const std::vector<Window*>& z = m_stack.bottom_to_top();
    for (auto it = z.rbegin(); it != z.rend(); ++it) {
        Window& window = **it;
        const Rect on_screen = window.frame().intersected(screen_rect);
        Region shown(on_screen);
        shown.subtract(covered);
        // A window met for the first time gets an entry with an empty visible region, so all it
        // shows counts as exposed.
        Surface& surface = m_surfaces[&window];
        // Pixels shown before still hold their picture and are left out. If a window above covered
        // columns 0 to 50 and now covers 0 to 30, just 30 to 50 are exposed here.
        Region exposed = shown;
        exposed.subtract(surface.visible);
        if (!exposed.is_empty())
            expose(window, exposed);
        surface.visible = std::move(shown);
        covered.unite(on_screen);
    }
    Region desktop(screen_rect);
    desktop.subtract(covered);
    Region uncovered = desktop;
    uncovered.subtract(m_desktop_visible);
    for (const Rect& rect : uncovered.rects())
        m_screen.fill_rect(rect, system_colors::desktop);
    m_desktop_visible = std::move(desktop);
}

void Compositor::reframe(const Window& window) {
    // With the old region emptied, restack() finds everything the window shows newly exposed, and
    // in the same pass exposes what a move uncovered below it.
    m_surfaces[&window].visible.clear();
    restack();
}

void Compositor::forget(const Window& window) {
    // The map is keyed by address, so an entry outliving its window could be taken for that of a
    // later window at the same address.
    m_surfaces.erase(&window);
}

void Compositor::invalidate_frame(const Window& window) {
    // The check keeps operator[] from adding an entry for a window that is not on the stack.
    if (m_stack.holds(window))
        m_surfaces[&window].frame_invalid = true;
}

void Compositor::expose(Window& window, const Region& exposed) {
    const Rect client = WindowFrame(window).client();
    Region outside = exposed;
    outside.subtract(client);
    if (!outside.is_empty())
        m_surfaces[&window].frame_invalid = true;
    Region inside = exposed;
    inside.intersect(client);
    if (inside.is_empty())
        return;
    for (const std::unique_ptr<PushButton>& control : window.controls()) {
        const Rect rect = control_screen_rect(*control);
        Region part = inside;
        part.intersect(rect);
        if (part.is_empty())
            continue;
        // From screen pixels to the button's own: with the button at x 110, exposed columns 120 to
        // 130 become 10 to 20.
        part.translate(-rect.left, -rect.top);
        control->invalidate(part, Erase::Yes);
    }
    inside.translate(-client.left, -client.top);
    window.invalidate(inside, Erase::Yes);
}

bool Compositor::on_screen(const Window& window) const {
    return window.is_shown() && (!window.is_control() || window.parent()->is_shown());
}

Region Compositor::visible(const Window& window) const {
    // A lookup with find adds no entry; an unknown window shows nothing.
    const auto found = m_surfaces.find(&window);
    return found == m_surfaces.end() ? Region{} : found->second.visible;
}

Region Compositor::client_visible(const Window& window) const {
    Region shown = visible(window);
    shown.intersect(WindowFrame(window).client());
    for (const std::unique_ptr<PushButton>& control : window.controls())
        shown.subtract(control_screen_rect(*control));
    return shown;
}

Region Compositor::control_visible(const Window& control) const {
    const Window& parent = *control.parent();
    Region shown = visible(parent);
    shown.intersect(WindowFrame(parent).client());
    shown.intersect(control_screen_rect(control));
    return shown;
}

Canvas Compositor::client_canvas(Window& window) {
    if (!on_screen(window))
        return Canvas(m_screen, window.client_origin(), Region{});
    return Canvas(m_screen, window.client_origin(),
                  window.is_control() ? control_visible(window) : client_visible(window));
}

Window* Compositor::next_to_paint() const {
    for (Window* window : m_stack.bottom_to_top()) {
        const auto found = m_surfaces.find(window);
        if ((found != m_surfaces.end() && found->second.frame_invalid) || window->needs_paint())
            return window;
        for (const std::unique_ptr<PushButton>& control : window->controls()) {
            // A button's need is reported as its parent window, because paint() serves the frame,
            // the client area and the buttons together.
            if (control->needs_paint())
                return window;
        }
    }
    return nullptr;
}

void Compositor::paint(Window& window, const FrameLook& look) {
    if (Surface& surface = m_surfaces[&window]; surface.frame_invalid) {
        surface.frame_invalid = false;
        const WindowFrame frame(window);
        // Cutting the client area out lets the frame be redrawn without touching the contents. The
        // canvas origin is the screen's, as the frame is laid out in screen pixels.
        Region clip = surface.visible;
        clip.subtract(frame.client());
        Canvas canvas(m_screen, {0, 0}, clip);
        frame.draw(canvas, look.active, look.highlighted_bar_item, look.minimize_pressed);
    }
    if (window.needs_paint())
        paint_client(window, client_visible(window));
    // The list may change under a control's paint only through a handler that closes it.
    for (std::size_t i = 0; i < window.controls().size() && window.is_shown(); ++i) {
        Window& control = *window.controls()[i];
        if (control.needs_paint())
            paint_client(control, control_visible(control));
    }
}

// Paints the invalid part of a client area, validating it first, as painting begins.
void Compositor::paint_client(Window& window, Region clip) {
    const Point origin = window.client_origin();
    Window::PendingPaint pending = window.begin_paint();
    // The invalid region comes in client coordinates and the clip in screen pixels, so it is moved
    // before the two are intersected.
    pending.invalid.translate(origin.x, origin.y);
    clip.intersect(pending.invalid);
    // By now begin_paint() has run, so a fully covered window does not keep coming back from
    // next_to_paint().
    if (clip.is_empty())
        return;
    if (pending.erase == Erase::Yes) {
        for (const Rect& rect : clip.rects())
            m_screen.fill_rect(rect, window.background());
    }
    Canvas canvas(m_screen, origin, clip);
    window.on_paint(canvas);
}

} // namespace platform
