/*
 * Keeps the state of one window, pop-up or control, and reports its changes to the window system.
 * Geometry depends on m_control: a pop-up window takes its client area from a WindowFrame built
 * for each call, a control from its own rectangle and its parent's origin. Drawing is put off:
 * invalidate gathers a region that begin_paint later hands over. Closing marks the window first,
 * then goes through WindowSystem for a pop-up window or through the parent for a control.
 */
#include "platform/window/Window.h"

#include "platform/window/PushButton.h"
#include "platform/window/SystemColors.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>

namespace platform {

Window::Window(WindowSystem& system, Window* owner, std::string title)
    : m_system(system), m_parent(owner), m_title(std::move(title)),
      m_control(false), m_frame{0, 0, WindowSystem::screen_width, WindowSystem::screen_height} {}

Window::Window(Window& parent, const Rect& rect, std::string title)
    : m_system(parent.m_system), m_parent(&parent), m_title(std::move(title)), m_control(true),
      m_style(WindowStyle::None), m_frame(rect) {}

Window::~Window() = default;

bool Window::is_shown() const {
    if (m_closed)
        return false;
    // A control counts as shown even before its parent has been shown, as long as the parent is
    // not closed.
    return m_control ? !m_parent->m_closed : m_system.stack().holds(*this);
}

bool Window::is_enabled() const {
    return !m_system.runs_dialog_of(*this);
}

void Window::set_style(WindowStyle style) {
    const Rect old = m_frame;
    m_style = style;
    frame_changed(old);
}

void Window::set_frame(const Rect& frame) {
    const Rect old = m_frame;
    m_frame = frame;
    frame_changed(old);
}

// A control's old and new places are painted again by its parent and itself; a pop-up window's whole
// frame is exposed anew.
void Window::frame_changed(const Rect& old_frame) {
    // For a control the parent is asked too, since the control's own is_shown does not tell
    // whether the parent is on the screen yet.
    if (!is_shown() || (m_control && !m_parent->is_shown()))
        return;
    if (m_control) {
        m_parent->invalidate(old_frame, Erase::Yes);
        invalidate(Erase::Yes);
        return;
    }
    m_system.frame_changed(*this);
}

Rect Window::client_rect() const {
    if (m_control)
        return {0, 0, m_frame.width(), m_frame.height()};
    const Rect client = WindowFrame(*this).client();
    return {0, 0, client.width(), client.height()};
}

Point Window::client_origin() const {
    if (m_control) {
        // A button at (10, 20) in a 640 x 480 window with a menu, whose client area starts at (1,
        // 39), begins at (11, 59) on the screen.
        const Point parent = m_parent->client_origin();
        return {parent.x + m_frame.left, parent.y + m_frame.top};
    }
    const Rect client = WindowFrame(*this).client();
    return {client.left, client.top};
}

void Window::set_menu(const MenuTemplate& menu) {
    // Open pop-ups show the items of the menu being replaced.
    if (m_system.menu_tracker().owner() == this)
        m_system.menu_tracker().cancel();
    const Rect old = m_frame;
    m_menu.emplace(menu);
    frame_changed(old);
}

PushButton& Window::add_button(int id, std::string caption, const Rect& rect) {
    auto button = std::make_unique<PushButton>(*this, id, std::move(caption), rect);
    // The reference stays good after the move and as m_controls grows, because only the unique_ptr
    // moves, not the button.
    PushButton& added = *button;
    m_controls.push_back(std::move(button));
    added.invalidate(Erase::Yes);
    return added;
}

PushButton* Window::button(int id) const {
    for (const std::unique_ptr<PushButton>& button : m_controls) {
        if (button->id() == id)
            return button.get();
    }
    return nullptr;
}

PushButton* Window::focused_button() const {
    for (const std::unique_ptr<PushButton>& button : m_controls) {
        if (button.get() == m_system.focus())
            return button.get();
    }
    return nullptr;
}

void Window::invalidate(const Rect& rect, Erase erase) {
    invalidate(Region(rect), erase);
}

void Window::invalidate(const Region& region, Erase erase) {
    Region part = region;
    part.intersect(client_rect());
    if (part.is_empty())
        return;
    // The regions add up until the next paint, and one Erase::Yes holds for all of them: a later
    // call with Erase::No does not take it back.
    m_invalid.unite(part);
    if (erase == Erase::Yes)
        m_erase = Erase::Yes;
}

Window::PendingPaint Window::begin_paint() {
    PendingPaint paint{std::move(m_invalid), m_erase};
    // A moved-from region has no sure content, so it is emptied. What is invalidated from here on
    // belongs to the next paint.
    m_invalid.clear();
    m_erase = Erase::No;
    return paint;
}

Canvas Window::canvas() {
    return m_system.client_canvas(*this);
}

void Window::close() {
    if (!is_shown())
        return;
    // Set before on_destroy runs, so that a call of close from within it returns at once.
    m_closed = true;
    if (!m_control) {
        m_system.take_off_screen(*this);
        return;
    }
    on_destroy();
    m_system.forget(*this);
    m_parent->remove_control(*this);
}

// The parent paints the place again; the object lives on until no handler runs any more.
void Window::remove_control(const Window& control) {
    invalidate(control.m_frame, Erase::Yes);
    // control must be in m_controls, as the result is used without a test. The object moves out
    // first, then its empty slot is erased.
    const auto owned = std::ranges::find_if(m_controls, [&](const auto& c) { return c.get() == &control; });
    m_system.free_later(std::move(*owned));
    m_controls.erase(owned);
}

void Window::on_paint(Canvas&) {}

void Window::on_left_button_down(int, int) {}

bool Window::on_command(int) {
    return false;
}

bool Window::on_button(int) {
    return false;
}

void Window::on_timer() {}

bool Window::on_key(Key, char) {
    return false;
}

void Window::on_destroy() {}

void Window::on_close() {
    close();
}

Color Window::background() const {
    return system_colors::window_background;
}

PushButton* Window::initial_focus() const {
    return nullptr;
}

bool Window::takes_input() const {
    return true;
}

} // namespace platform
