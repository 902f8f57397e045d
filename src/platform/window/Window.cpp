#include "Window.h"

#include "PushButton.h"
#include "SystemColors.h"
#include "WindowFrame.h"
#include "WindowSystem.h"

namespace platform {

Window::Window(WindowSystem& system, Window* owner, std::string title)
    : m_system(system), m_parent(owner), m_title(std::move(title)),
      m_control(false), m_frame{0, 0, WindowSystem::screen_width, WindowSystem::screen_height} {}

Window::Window(Window& parent, const Rect& rect, std::string title)
    : m_system(parent.m_system), m_parent(&parent), m_title(std::move(title)), m_control(true),
      m_style(WindowStyle::None), m_frame(rect) {}

Window::~Window() = default;

void Window::set_style(WindowStyle style) {
    const Rect old = m_frame;
    m_style = style;
    m_system.frame_changed(*this, old);
}

void Window::set_frame(const Rect& frame) {
    const Rect old = m_frame;
    m_frame = frame;
    m_system.frame_changed(*this, old);
}

Rect Window::client_rect() const {
    if (m_control)
        return {0, 0, m_frame.width(), m_frame.height()};
    const Rect client = WindowFrame(*this).client();
    return {0, 0, client.width(), client.height()};
}

Point Window::client_origin() const {
    if (m_control) {
        const Point parent = m_parent->client_origin();
        return {parent.x + m_frame.left, parent.y + m_frame.top};
    }
    const Rect client = WindowFrame(*this).client();
    return {client.left, client.top};
}

void Window::set_menu(const MenuTemplate& menu) {
    // Open pop-ups show the items of the menu being replaced.
    if (m_system.m_menu.owner() == this)
        m_system.m_menu.cancel();
    const Rect old = m_frame;
    m_menu.emplace(menu);
    m_system.frame_changed(*this, old);
}

PushButton& Window::add_button(int id, std::string caption, const Rect& rect) {
    auto button = std::make_unique<PushButton>(*this, id, std::move(caption), rect);
    PushButton& added = *button;
    m_controls.push_back(std::move(button));
    m_system.control_added(added);
    return added;
}

PushButton* Window::button(int id) const {
    for (const std::unique_ptr<Window>& control : m_controls) {
        if (auto* button = dynamic_cast<PushButton*>(control.get()); button && button->id() == id)
            return button;
    }
    return nullptr;
}

void Window::invalidate(const Rect& rect, Erase erase) {
    m_system.invalidate(*this, rect, erase);
}

Canvas Window::canvas() {
    return m_system.client_canvas(*this);
}

void Window::close() {
    m_system.destroy(*this);
}

void Window::on_paint(Canvas&) {}

void Window::on_left_button_down(int, int) {}

bool Window::on_command(int) {
    return false;
}

bool Window::on_button(int) {
    return false;
}

void Window::on_destroy() {}

void Window::on_close() {
    close();
}

Color Window::background() const {
    return system_colors::window_background;
}

} // namespace platform
