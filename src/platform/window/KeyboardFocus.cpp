/*
 * Moves activation and focus between windows and repaints what the change touches: the frames of
 * the windows gaining and losing activation, and any control gaining or losing the focus. When a
 * window is deactivated its focused control goes into m_kept, and set_active reads it back on the
 * window's return. These are plain pointers that own nothing, so forget must run before a window
 * or control is destroyed.
 */
#include "platform/window/KeyboardFocus.h"

#include "platform/window/Compositor.h"
#include "platform/window/Window.h"

namespace platform {

KeyboardFocus::KeyboardFocus(Compositor& compositor) : m_compositor(compositor) {}

void KeyboardFocus::set_active(Window* window) {
    if (window == m_active)
        return;
    if (m_active) {
        const bool inside = m_focus && m_focus->is_control() && m_focus->parent() == m_active;
        // Null stands for focus on the window itself; the lookup below then falls back to the
        // window.
        m_kept[m_active] = inside ? m_focus : nullptr;
        m_compositor.invalidate_frame(*m_active);
    }
    m_active = window;
    if (!window) {
        set_focus(nullptr);
        return;
    }
    m_compositor.invalidate_frame(*window);
    const auto kept = m_kept.find(window);
    set_focus(kept != m_kept.end() && kept->second ? kept->second : window);
}

void KeyboardFocus::set_focus(Window* window) {
    if (window == m_focus)
        return;
    Window* old = m_focus;
    m_focus = window;
    for (Window* changed : {old, window}) {
        if (changed && changed->is_control())
            changed->invalidate(Erase::No);
    }
}

void KeyboardFocus::set_initial_focus(const Window& window, Window* focus) {
    m_kept[&window] = focus;
}

void KeyboardFocus::forget(const Window& window) {
    if (m_active == &window)
        m_active = nullptr;
    if (m_focus == &window || (m_focus && m_focus->is_control() && m_focus->parent() == &window))
        m_focus = nullptr;
    m_kept.erase(&window);
    // A control leaving the screen is found here as a value, under its parent's key.
    std::erase_if(m_kept, [&](const auto& kept) { return kept.second == &window; });
}

void KeyboardFocus::clear() {
    m_active = nullptr;
    m_focus = nullptr;
    m_kept.clear();
}

} // namespace platform
