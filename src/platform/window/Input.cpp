/*
 * Turns raw mouse and keyboard events into window activation, dragging, button clicks, menu
 * tracking and key messages. mouse_down() chooses a mode, kept in m_pointer with its window in
 * m_pointer_window; later moves and the release follow that mode, not whatever lies under the
 * pointer. An open menu takes the mouse first, and the keys except Alt, Shift and Alt+F4. Windows
 * and buttons are remembered by plain pointers, so forget() must be called before one of them is
 * destroyed.
 */
#include "platform/window/Input.h"

#include "platform/window/Compositor.h"
#include "platform/window/KeyboardFocus.h"
#include "platform/window/MenuTracker.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowStack.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

Rect screen_rect_of(const Window& control) {
    const Point origin = control.client_origin();
    return control.client_rect().translated(origin.x, origin.y);
}

// As on Windows, a window dragged by its caption keeps a part of it on the screen to be dragged back by:
// the caption's whole height, and across at least this much, more than its boxes take at either end.
constexpr int kept_caption_width = 2 * WindowFrame::box_size + 24;

// The move of a window by (dx, dy), cut short where its caption would leave the screen.
Point kept_on_screen(const Rect& caption, int dx, int dy) {
    const int width = WindowSystem::screen_width, height = WindowSystem::screen_height;
    const int keep = std::min(kept_caption_width, caption.width());
    // The bounds limit the move, not the position. With keep 60, a screen 640 wide and a caption
    // from 100 to 300, dx stays within -240 and 480, which leaves 60 pixels showing at either
    // edge. A caption narrower than the kept width stays on the screen whole.
    dx = std::clamp(dx, keep - caption.right, width - keep - caption.left);
    dy = std::clamp(dy, -caption.top, height - caption.bottom);
    return {dx, dy};
}

// The first match in creation order wins. Grayed buttons are found too, so the caller has to test
// for them.
PushButton* button_at(const Window& window, Point point) {
    for (const std::unique_ptr<PushButton>& button : window.controls()) {
        if (screen_rect_of(*button).contains(point))
            return button.get();
    }
    return nullptr;
}

} // namespace

Input::Input(WindowSystem& system, WindowStack& stack, Compositor& compositor, KeyboardFocus& focus,
             MenuTracker& menu)
    : m_system(system), m_stack(stack), m_compositor(compositor), m_focus(focus), m_menu(menu) {}

bool Input::minimize_pressed(const Window& window) const {
    // Turns false while the held pointer is off the box and true again when it returns.
    return m_pointer == Pointer::PressingMinimize && m_pointer_window == &window && m_minimize_inside;
}

void Input::forget(const Window& window) {
    // A pressed button is dropped along with its parent window. Mode and pointer are reset
    // together, because the other methods use m_pointer_window unchecked in the modes that need
    // it.
    if (m_pointer_window && (m_pointer_window == &window || m_pointer_window->parent() == &window)) {
        m_pointer = Pointer::Idle;
        m_pointer_window = nullptr;
    }
    if (m_space_button && (m_space_button == &window || m_space_button->parent() == &window))
        m_space_button = nullptr;
}

void Input::activate(Window& window) {
    m_stack.raise(window);
    // Must follow the raise, since restack() reads the stack's new order.
    m_compositor.restack();
    m_focus.set_active(&window);
}

void Input::click(PushButton& button) {
    button.parent()->on_button(button.id());
}

// ---- The mouse ----

void Input::mouse_down(Point point) {
    // Cleared first, so a press on the desktop, a disabled window or a grayed button leaves Idle
    // behind and its move and release do nothing.
    m_pointer = Pointer::Idle;
    m_pointer_window = nullptr;
    if (m_menu.is_active()) {
        m_pointer = Pointer::Menu;
        m_menu.mouse_down(point);
        return;
    }
    Window* window = m_stack.window_at(point);
    if (!window || !window->is_enabled())
        return;
    activate(*window);
    const WindowFrame frame(*window);
    switch (frame.hit(point)) {
    case WindowFrame::Part::SystemBox:
        // This mode passes the release of the same press on to the menu.
        m_pointer = Pointer::Menu;
        m_menu.start_system_menu(*window);
        break;
    case WindowFrame::Part::MinimizeBox:
        m_pointer = Pointer::PressingMinimize;
        m_pointer_window = window;
        m_minimize_inside = true;
        m_compositor.invalidate_frame(*window);
        break;
    case WindowFrame::Part::Caption:
        m_pointer = Pointer::Dragging;
        m_pointer_window = window;
        // Where the caption was grabbed, measured from the frame's corner. Pressed at x 130 on a
        // window at 100, the offset is 30; a pointer at 150 then asks for a move of 150 - 30 - 100
        // = 20.
        m_drag_offset = {point.x - window->frame().left, point.y - window->frame().top};
        break;
    case WindowFrame::Part::MenuBar:
        if (const int item = frame.bar_item_at(point); item >= 0) {
            m_pointer = Pointer::Menu;
            m_menu.start_bar(*window, item, true);
        }
        break;
    case WindowFrame::Part::Client:
        if (PushButton* button = button_at(*window, point)) {
            if (button->is_grayed())
                break;
            m_pointer = Pointer::PressingButton;
            m_pointer_window = button;
            m_focus.set_focus(button);
            button->set_pressed(true);
        } else {
            const Point origin = window->client_origin();
            // Posted in client coordinates instead of handled here; the mode stays Idle, so this
            // class does not follow the press further.
            m_system.post_left_button_down(*window, {point.x - origin.x, point.y - origin.y});
        }
        break;
    case WindowFrame::Part::Outside:
    case WindowFrame::Part::Border:
        break;
    }
}

void Input::mouse_move(Point point) {
    if (m_menu.is_active()) {
        m_menu.mouse_move(point);
        return;
    }
    switch (m_pointer) {
    case Pointer::Dragging: {
        const Rect& frame = m_pointer_window->frame();
        // Reckoned from the current frame and the grab offset, not from the last pointer position,
        // so a window stopped at an edge does not drift from the pointer once it comes back.
        const Point move =
            kept_on_screen(WindowFrame(*m_pointer_window).caption(), point.x - m_drag_offset.x - frame.left,
                           point.y - m_drag_offset.y - frame.top);
        m_pointer_window->set_frame(frame.translated(move.x, move.y));
        break;
    }
    case Pointer::PressingButton: {
        // The cast holds because mouse_down() sets this mode only together with a PushButton.
        auto* button = static_cast<PushButton*>(m_pointer_window);
        // Sliding off the button lifts it and sliding back presses it again, which decides in
        // mouse_up() whether it is clicked.
        button->set_pressed(screen_rect_of(*button).contains(point));
        break;
    }
    case Pointer::PressingMinimize:
        // The frame is invalidated just when the pointer crosses the box's edge, not at every
        // move.
        if (const bool inside = WindowFrame(*m_pointer_window).minimize_box().contains(point);
            inside != m_minimize_inside) {
            m_minimize_inside = inside;
            m_compositor.invalidate_frame(*m_pointer_window);
        }
        break;
    case Pointer::Idle:
    case Pointer::Menu:
        break;
    }
}

void Input::mouse_up(Point point) {
    // Brings the pressed state up to the point of release, which may differ from the last move
    // reported.
    mouse_move(point);
    // The state is copied and cleared before anything is acted on, since a click's handler may
    // close the window these members point to.
    const Pointer pointer = m_pointer;
    Window* window = m_pointer_window;
    m_pointer = Pointer::Idle;
    m_pointer_window = nullptr;
    switch (pointer) {
    case Pointer::Menu:
        // The menu may have closed since the press.
        if (m_menu.is_active())
            m_menu.mouse_up(point);
        break;
    case Pointer::PressingButton: {
        auto* button = static_cast<PushButton*>(window);
        if (button->is_pressed()) {
            // Lifted before the click, because the handler may close the window and take the
            // button with it.
            button->set_pressed(false);
            click(*button);
        }
        break;
    }
    case Pointer::PressingMinimize:
        m_compositor.invalidate_frame(*window);
        if (m_minimize_inside)
            m_system.presenter().minimize();
        break;
    case Pointer::Idle:
    case Pointer::Dragging:
        break;
    }
}

// ---- The keyboard ----

void Input::key_down(Key key, char character) {
    if (key == Key::Alt) {
        m_alt_held = true;
        // Stays true until another key goes down; key_up() then takes Alt for a tap on its own,
        // which opens the menu bar, and not for part of a combination.
        m_alt_alone = true;
        return;
    }
    m_alt_alone = false;
    if (key == Key::Shift) {
        m_shift_held = true;
        return;
    }
    Window* active = m_focus.active();
    // Tested before the menu gets its keys, so Alt+F4 works with a menu open. A window without a
    // system menu is not closed, though the menu is cancelled all the same.
    if (key == Key::F4 && m_alt_held) {
        m_menu.cancel();
        if (active && has_style(active->style(), WindowStyle::SystemMenu))
            active->on_close();
        return;
    }
    if (m_menu.is_active()) {
        m_menu.key_down(key, character);
        return;
    }
    if (!active)
        return;
    switch (key) {
    case Key::F10:
        m_menu.start_bar(*active, 0, false);
        return;
    case Key::Tab:
        focus_next_button(*active, m_shift_held ? -1 : 1);
        return;
    case Key::Space:
        // Space presses the button now and clicks it on release. A grayed button swallows the key,
        // so it does not reach on_key().
        if (PushButton* focused = active->focused_button()) {
            if (!focused->is_grayed()) {
                focused->set_pressed(true);
                // Remembered apart from the focus, so the release finds the same button even if
                // the focus has moved.
                m_space_button = focused;
            }
            return;
        }
        break;
    default:
        break;
    }
    send_key(key, character);
}

void Input::key_up(Key key) {
    if (key == Key::Alt) {
        // Requires that the press of Alt was seen here too, so a stray release opens nothing.
        const bool alone = m_alt_held && m_alt_alone;
        m_alt_held = false;
        if (!alone)
            return;
        if (m_menu.is_active())
            m_menu.cancel();
        else if (Window* active = m_focus.active())
            m_menu.start_bar(*active, 0, false);
        return;
    }
    if (key == Key::Shift)
        m_shift_held = false;
    if (key == Key::Space && m_space_button) {
        PushButton* button = m_space_button;
        // Cleared before the click, whose handler may destroy the button. A button lifted in the
        // meantime, by the mouse for example, is not clicked.
        m_space_button = nullptr;
        if (button->is_pressed()) {
            button->set_pressed(false);
            click(*button);
        }
    }
}

// Tab steps forward through the buttons in creation order, Shift+Tab back, each wrapping around and passing
// grayed buttons by; from a window without a focused button the first step goes to the first or the last
// button that is not grayed.
void Input::focus_next_button(Window& window, int step) {
    const std::vector<std::unique_ptr<PushButton>>& buttons = window.controls();
    const int count = static_cast<int>(buttons.size());
    const auto current =
        std::ranges::find_if(buttons, [&](const auto& b) { return b.get() == m_focus.focus(); });
    // Without a focused button the start lies just outside the list: -1 leads forward to the
    // first, count leads back to the last.
    int at = current == buttons.end() ? (step > 0 ? -1 : count) : static_cast<int>(current - buttons.begin());
    // One round at most, ending at the starting button. If all are grayed the focus stays put, and
    // with no buttons the remainder by zero is not reached.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the sum from going negative: with 3 buttons, stepping back from 0
        // gives (0 - 1 + 3) % 3 = 2.
        at = (at + step + count) % count;
        if (!buttons[static_cast<std::size_t>(at)]->is_grayed()) {
            m_focus.set_focus(buttons[static_cast<std::size_t>(at)].get());
            return;
        }
    }
}

// From the focus up through the parents, as commands go.
void Input::send_key(Key key, char character) {
    for (Window* window = m_focus.focus() ? m_focus.focus() : m_focus.active(); window;
         window = window->parent()) {
        // The first window to return true ends the walk; a key nobody takes is dropped.
        if (window->on_key(key, character))
            return;
    }
}

} // namespace platform
