/*
 * Keeps the order and the ownership of pop-up windows in separate lists: m_z points to them bottom
 * first, m_windows owns those on the screen and m_closed holds objects taken off it. push adds to
 * the first two, remove moves the object to m_closed, and free_closed destroys it later, so a
 * reference to a window just closed stays good until then.
 */
#include "platform/window/WindowStack.h"

#include "platform/window/Window.h"

#include <algorithm>

namespace platform {

namespace {

bool is_within(const Window* window, const Window& ancestor) {
    for (; window; window = window->parent()) {
        if (window == &ancestor)
            return true;
    }
    return false;
}

} // namespace

WindowStack::~WindowStack() {
    free_all();
}

Window& WindowStack::push(std::unique_ptr<Window> window) {
    Window& pushed = *window;
    m_z.push_back(&pushed);
    m_windows.push_back(std::move(window));
    return pushed;
}

void WindowStack::raise(const Window& window) {
    // The window and those it owns go to the end, which is the top: with A, B, A1, C bottom first
    // and A1 owned by A, raising A gives B, C, A, A1.
    std::stable_partition(m_z.begin(), m_z.end(), [&](Window* w) { return !is_within(w, window); });
}

void WindowStack::remove(const Window& window) {
    std::erase(m_z, &window);
    const auto owned = std::ranges::find_if(m_windows, [&](const auto& w) { return w.get() == &window; });
    m_closed.push_back(std::move(*owned));
    m_windows.erase(owned);
}

void WindowStack::free_later(std::unique_ptr<Window> window) {
    m_closed.push_back(std::move(window));
}

void WindowStack::free_closed() {
    m_closed.clear();
}

// A destructor that asks whether its window is on the screen hears that it is not.
void WindowStack::free_all() {
    m_z.clear();
    std::vector<std::unique_ptr<Window>> windows = std::move(m_windows);
    windows.clear();
    m_closed.clear();
}

bool WindowStack::holds(const Window& window) const {
    return std::ranges::find(m_z, &window) != m_z.end();
}

Window* WindowStack::front_window() const {
    for (auto it = m_z.rbegin(); it != m_z.rend(); ++it) {
        if ((*it)->takes_input() && (*it)->is_enabled())
            return *it;
    }
    return nullptr;
}

Window* WindowStack::window_at(Point point) const {
    for (auto it = m_z.rbegin(); it != m_z.rend(); ++it) {
        // Disabled windows are found too, unlike in front_window.
        if ((*it)->frame().contains(point))
            return *it;
    }
    return nullptr;
}

std::vector<Window*> WindowStack::owned_by(const Window& owner) const {
    // A list of its own, so the caller may close these windows while walking through it.
    std::vector<Window*> owned;
    for (Window* window : m_z) {
        if (window->parent() == &owner)
            owned.push_back(window);
    }
    return owned;
}

} // namespace platform
