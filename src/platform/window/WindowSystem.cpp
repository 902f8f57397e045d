#include "WindowSystem.h"

#include "Dialog.h"
#include "MenuPopup.h"
#include "PushButton.h"
#include "SystemColors.h"
#include "WindowFrame.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

constexpr Rect screen_rect{0, 0, WindowSystem::screen_width, WindowSystem::screen_height};

std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

bool is_within(const Window* window, const Window& ancestor) {
    for (; window; window = window->parent()) {
        if (window == &ancestor)
            return true;
    }
    return false;
}

} // namespace

WindowSystem::WindowSystem(Presenter& presenter)
    : m_presenter(presenter), m_screen(screen_width, screen_height, system_colors::desktop),
      m_desktop_visible(screen_rect), m_menu(*this) {}

// The windows still on the screen are freed first, while everything their destructors might ask about
// still stands; none of them counts as on the screen any more.
WindowSystem::~WindowSystem() {
    m_menu.cancel();
    m_queue.clear();
    m_z.clear();
    m_focus = nullptr;
    m_active = nullptr;
    std::vector<std::unique_ptr<Window>> windows = std::move(m_windows);
    for (const std::unique_ptr<Window>& window : windows)
        window->m_closed = true;
    windows.clear();
    m_closed.clear();
}

// ---- Windows on the screen ----

Window& WindowSystem::show(std::unique_ptr<Window> window) {
    m_menu.cancel();
    Window& shown = *window;
    shown.m_shown = true;
    if (dynamic_cast<Dialog*>(&shown)) {
        for (const std::unique_ptr<Window>& control : shown.m_controls) {
            if (dynamic_cast<PushButton*>(control.get())) {
                shown.m_saved_focus = control.get();
                break;
            }
        }
    }
    m_z.push_back(&shown);
    m_windows.push_back(std::move(window));
    shown.m_visible.clear();
    update_visibility();
    set_active(&shown);
    return shown;
}

MenuPopup& WindowSystem::show_popup(std::unique_ptr<MenuPopup> popup) {
    MenuPopup& shown = *popup;
    shown.m_shown = true;
    m_z.push_back(&shown);
    m_windows.push_back(std::move(popup));
    update_visibility();
    return shown;
}

void WindowSystem::control_added(Window& control) {
    control.m_shown = true;
    control.m_invalid = Region(control.client_rect());
    control.m_erase = true;
}

void WindowSystem::frame_changed(Window& window, const Rect& old_frame) {
    if (!on_screen(window))
        return;
    if (window.m_control) {
        window.m_parent->invalidate(old_frame, Erase::Yes);
        window.invalidate(Erase::Yes);
        return;
    }
    window.m_visible.clear();
    update_visibility();
}

void WindowSystem::destroy(Window& window) {
    if (!window.m_shown || window.m_closed)
        return;
    if (window.m_control) {
        destroy_control(window);
        return;
    }
    window.m_closed = true;
    const std::vector<Window*> stack = m_z;
    for (Window* other : stack) {
        if (other->m_parent == &window)
            destroy(*other);
    }
    if (m_menu.owner() == &window)
        m_menu.cancel();
    window.on_destroy();
    for (const std::unique_ptr<Window>& control : window.m_controls) {
        control->m_closed = true;
        control->on_destroy();
    }
    forget(window);
    if (auto* dialog = dynamic_cast<Dialog*>(&window); dialog && std::erase(m_modal, dialog) > 0) {
        if (window.m_parent)
            --window.m_parent->m_modal_dialogs;
    }
    std::erase(m_z, &window);
    auto owned = std::ranges::find_if(m_windows, [&](const auto& w) { return w.get() == &window; });
    m_closed.push_back(std::move(*owned));
    m_windows.erase(owned);
    update_visibility();
    if (m_active == &window) {
        // The owner takes over, unless it waits for a dialog of its own.
        m_active = nullptr;
        Window* owner = window.m_parent;
        set_active(owner && owner->is_shown() && owner->is_enabled() ? owner : front_window());
    }
    if (&window == m_main)
        m_main_closed = true;
}

void WindowSystem::destroy_control(Window& control) {
    Window& parent = *control.m_parent;
    control.m_closed = true;
    control.on_destroy();
    forget(control);
    if (parent.m_saved_focus == &control)
        parent.m_saved_focus = nullptr;
    parent.invalidate(control.m_frame, Erase::Yes);
    auto owned = std::ranges::find_if(parent.m_controls, [&](const auto& c) { return c.get() == &control; });
    m_closed.push_back(std::move(*owned));
    parent.m_controls.erase(owned);
}

// Drops every reference to a window and its controls: queued messages, focus, the pointer.
void WindowSystem::forget(Window& window) {
    std::erase_if(m_queue, [&](const Message& m) {
        return m.target == &window || (m.target && m.target->m_control && m.target->m_parent == &window);
    });
    if (m_focus && (m_focus == &window || (m_focus->m_control && m_focus->m_parent == &window)))
        m_focus = nullptr;
    if (m_pointer_window && (m_pointer_window == &window || m_pointer_window->m_parent == &window)) {
        m_pointer = Pointer::Idle;
        m_pointer_window = nullptr;
    }
    if (m_space_button && (m_space_button == &window || m_space_button->parent() == &window))
        m_space_button = nullptr;
}

void WindowSystem::activate(Window& window) {
    std::ranges::stable_partition(m_z, [&](Window* w) { return !is_within(w, window); });
    update_visibility();
    set_active(&window);
}

// Recomputes what each window shows of itself; whatever became visible is invalidated with erase, and the
// desktop that came to light is filled at once.
void WindowSystem::update_visibility() {
    Region covered;
    for (auto it = m_z.rbegin(); it != m_z.rend(); ++it) {
        Window& window = **it;
        const Rect on_screen = window.m_frame.intersected(screen_rect);
        Region visible(on_screen);
        visible.subtract(covered);
        Region exposed = visible;
        exposed.subtract(window.m_visible);
        if (!exposed.is_empty())
            expose(window, exposed);
        window.m_visible = std::move(visible);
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

void WindowSystem::expose(Window& window, const Region& exposed) {
    const Rect client = WindowFrame(window).client();
    Region outside = exposed;
    outside.subtract(client);
    if (!outside.is_empty())
        window.m_frame_dirty = true;
    Region inside = exposed;
    inside.intersect(client);
    if (inside.is_empty())
        return;
    for (const std::unique_ptr<Window>& control : window.m_controls) {
        const Rect rect = control_screen_rect(*control);
        Region part = inside;
        part.intersect(rect);
        if (part.is_empty())
            continue;
        part.translate(-rect.left, -rect.top);
        control->m_invalid.unite(part);
        control->m_erase = true;
    }
    inside.translate(-client.left, -client.top);
    window.m_invalid.unite(inside);
    window.m_erase = true;
}

// The active window shows the active caption and takes the keyboard; the focus is in it. A window that
// stops being active keeps the focus it had for when it comes back.
void WindowSystem::set_active(Window* window) {
    if (window == m_active)
        return;
    if (m_active) {
        const bool inside = m_focus && m_focus->m_control && m_focus->m_parent == m_active;
        m_active->m_saved_focus = inside ? m_focus : nullptr;
        invalidate_frame(*m_active);
    }
    m_active = window;
    if (window)
        invalidate_frame(*window);
    set_focus(window ? (window->m_saved_focus ? window->m_saved_focus : window) : nullptr);
}

Window* WindowSystem::front_window() const {
    for (auto it = m_z.rbegin(); it != m_z.rend(); ++it) {
        if (!dynamic_cast<MenuPopup*>(*it) && (*it)->is_enabled())
            return *it;
    }
    return nullptr;
}

Dialog* WindowSystem::open_dialog() const {
    for (auto it = m_z.rbegin(); it != m_z.rend(); ++it) {
        if (auto* dialog = dynamic_cast<Dialog*>(*it))
            return dialog;
    }
    return nullptr;
}

void WindowSystem::set_focus(Window* window) {
    if (window == m_focus)
        return;
    Window* old = m_focus;
    m_focus = window;
    for (Window* changed : {old, window}) {
        if (changed && changed->m_control)
            changed->invalidate(Erase::No);
    }
}

void WindowSystem::add_icon(std::string name, Icon icon) {
    m_icons.insert_or_assign(lower(name), std::move(icon));
}

const Icon* WindowSystem::icon(std::string_view name) const {
    const auto found = m_icons.find(lower(name));
    return found == m_icons.end() ? nullptr : &found->second;
}

// ---- Painting ----

bool WindowSystem::on_screen(const Window& window) const {
    return window.is_shown() && (!window.m_control || window.m_parent->is_shown());
}

Rect WindowSystem::control_screen_rect(const Window& control) const {
    const Point origin = control.m_parent->client_origin();
    return control.m_frame.translated(origin.x, origin.y);
}

Region WindowSystem::client_visible(const Window& window) const {
    Region visible = window.m_visible;
    visible.intersect(WindowFrame(window).client());
    for (const std::unique_ptr<Window>& control : window.m_controls)
        visible.subtract(control_screen_rect(*control));
    return visible;
}

Region WindowSystem::control_visible(const Window& control) const {
    const Window& parent = *control.m_parent;
    Region visible = parent.m_visible;
    visible.intersect(WindowFrame(parent).client());
    visible.intersect(control_screen_rect(control));
    return visible;
}

Canvas WindowSystem::client_canvas(Window& window) {
    if (!on_screen(window))
        return Canvas(m_screen, window.client_origin(), Region{});
    return Canvas(m_screen, window.client_origin(),
                  window.m_control ? control_visible(window) : client_visible(window));
}

void WindowSystem::invalidate(Window& window, const Rect& rect, Erase erase) {
    const Rect part = rect.intersected(window.client_rect());
    if (part.is_empty())
        return;
    window.m_invalid.unite(part);
    if (erase == Erase::Yes)
        window.m_erase = true;
}

Window* WindowSystem::next_to_paint() const {
    for (Window* window : m_z) {
        if (window->m_frame_dirty || !window->m_invalid.is_empty())
            return window;
        for (const std::unique_ptr<Window>& control : window->m_controls) {
            if (!control->m_invalid.is_empty())
                return window;
        }
    }
    return nullptr;
}

void WindowSystem::paint(Window& window) {
    if (window.m_frame_dirty) {
        window.m_frame_dirty = false;
        const WindowFrame frame(window);
        Region clip = window.m_visible;
        clip.subtract(frame.client());
        Canvas canvas(m_screen, {0, 0}, clip);
        const bool pressed =
            m_pointer == Pointer::PressingMinimize && m_pointer_window == &window && m_minimize_inside;
        frame.draw(canvas, &window == m_active, m_menu.bar_highlight(window), pressed);
    }
    if (!window.m_invalid.is_empty())
        paint_client(window, client_visible(window));
    // The list may change under a control's paint only through a handler that closes it.
    for (std::size_t i = 0; i < window.m_controls.size() && window.is_shown(); ++i) {
        Window& control = *window.m_controls[i];
        if (!control.m_invalid.is_empty())
            paint_client(control, control_visible(control));
    }
}

// Paints the invalid part of a client area, validating it first, as painting begins.
void WindowSystem::paint_client(Window& window, Region clip) {
    const Point origin = window.client_origin();
    Region invalid = std::move(window.m_invalid);
    window.m_invalid.clear();
    invalid.translate(origin.x, origin.y);
    clip.intersect(invalid);
    const bool erase = window.m_erase;
    window.m_erase = false;
    if (clip.is_empty())
        return;
    if (erase) {
        for (const Rect& rect : clip.rects())
            m_screen.fill_rect(rect, window.background());
    }
    Canvas canvas(m_screen, origin, clip);
    window.on_paint(canvas);
}

// ---- Messages ----

int WindowSystem::run(Window& main) {
    m_main = &main;
    m_main_closed = false;
    while (!m_ending && !m_main_closed) {
        process_pending();
        if (m_ending || m_main_closed)
            break;
        if (m_close_requested && m_modal.empty()) {
            m_close_requested = false;
            main.on_close();
            continue;
        }
        m_closed.clear();
        m_presenter.present(m_screen);
        post_input(m_presenter.wait_event());
    }
    m_main = nullptr;
    return m_exit_status;
}

int WindowSystem::run_modal(std::unique_ptr<Dialog> dialog) {
    Dialog& running = *dialog;
    if (Window* owner = running.parent())
        ++owner->m_modal_dialogs;
    m_modal.push_back(&running);
    show(std::move(dialog));
    while (running.is_shown() && !m_ending) {
        process_pending();
        if (!running.is_shown() || m_ending)
            break;
        m_presenter.present(m_screen);
        post_input(m_presenter.wait_event());
    }
    if (running.is_shown())
        running.end_dialog(ButtonCancel);
    return running.result();
}

void WindowSystem::send_command(Window& receiver, int command) {
    for (Window* window = m_focus ? m_focus : &receiver; window; window = window->parent()) {
        if (window->on_command(command))
            return;
    }
}

void WindowSystem::post_command(Window& receiver, int command) {
    m_queue.push_back({Message::Type::Command, &receiver, {}, {}, command});
}

void WindowSystem::post_input(const InputEvent& event) {
    m_queue.push_back({Message::Type::Input, nullptr, event, {}, 0});
}

void WindowSystem::process_pending() {
    while (!m_ending) {
        if (!m_queue.empty()) {
            const Message message = m_queue.front();
            m_queue.pop_front();
            dispatch(message);
            continue;
        }
        Window* window = next_to_paint();
        if (!window)
            return;
        paint(*window);
    }
}

void WindowSystem::dispatch(const Message& message) {
    switch (message.type) {
    case Message::Type::Input:
        handle_input(message.input);
        break;
    case Message::Type::LeftButtonDown:
        message.target->on_left_button_down(message.point.x, message.point.y);
        break;
    case Message::Type::Command:
        send_command(*message.target, message.command);
        break;
    }
}

void WindowSystem::system_command(Window& window, int command) {
    if (command == MenuTracker::system_minimize)
        m_presenter.minimize();
    else if (command == MenuTracker::system_close)
        window.on_close();
}

void WindowSystem::click(PushButton& button) {
    button.parent()->on_button(button.id());
}

// ---- Input ----

void WindowSystem::handle_input(const InputEvent& event) {
    const Point point{event.x, event.y};
    switch (event.type) {
    case InputEventType::MouseDown:
        mouse_down(point);
        break;
    case InputEventType::MouseMove:
        mouse_move(point);
        break;
    case InputEventType::MouseUp:
        mouse_up(point);
        break;
    case InputEventType::KeyDown:
        key_down(event.key, event.character);
        break;
    case InputEventType::KeyUp:
        key_up(event.key);
        break;
    case InputEventType::CloseRequest:
        close_request();
        break;
    case InputEventType::EndRun:
        m_ending = true;
        m_exit_status = event.exit_status;
        break;
    }
}

Window* WindowSystem::window_at(Point point) const {
    for (auto it = m_z.rbegin(); it != m_z.rend(); ++it) {
        if ((*it)->m_frame.contains(point))
            return *it;
    }
    return nullptr;
}

PushButton* WindowSystem::button_at(const Window& window, Point point) const {
    for (const std::unique_ptr<Window>& control : window.m_controls) {
        auto* button = dynamic_cast<PushButton*>(control.get());
        if (button && control_screen_rect(*button).contains(point))
            return button;
    }
    return nullptr;
}

void WindowSystem::mouse_down(Point point) {
    m_pointer = Pointer::Idle;
    m_pointer_window = nullptr;
    if (m_menu.is_active()) {
        m_pointer = Pointer::Menu;
        m_menu.mouse_down(point);
        return;
    }
    Window* window = window_at(point);
    if (!window || !window->is_enabled())
        return;
    activate(*window);
    const WindowFrame frame(*window);
    switch (frame.hit(point)) {
    case WindowFrame::Part::SystemBox:
        m_pointer = Pointer::Menu;
        m_menu.start_system_menu(*window);
        break;
    case WindowFrame::Part::MinimizeBox:
        m_pointer = Pointer::PressingMinimize;
        m_pointer_window = window;
        m_minimize_inside = true;
        invalidate_frame(*window);
        break;
    case WindowFrame::Part::Caption:
        m_pointer = Pointer::Dragging;
        m_pointer_window = window;
        m_drag_offset = {point.x - window->m_frame.left, point.y - window->m_frame.top};
        break;
    case WindowFrame::Part::MenuBar:
        if (const int item = frame.bar_item_at(point); item >= 0) {
            m_pointer = Pointer::Menu;
            m_menu.start_bar(*window, item, true);
        }
        break;
    case WindowFrame::Part::Client:
        if (PushButton* button = button_at(*window, point)) {
            m_pointer = Pointer::PressingButton;
            m_pointer_window = button;
            set_focus(button);
            button->set_pressed(true);
        } else {
            const Point origin = window->client_origin();
            m_queue.push_back(
                {Message::Type::LeftButtonDown, window, {}, {point.x - origin.x, point.y - origin.y}, 0});
        }
        break;
    case WindowFrame::Part::Outside:
    case WindowFrame::Part::Border:
        break;
    }
}

void WindowSystem::mouse_move(Point point) {
    if (m_menu.is_active()) {
        m_menu.mouse_move(point);
        return;
    }
    switch (m_pointer) {
    case Pointer::Dragging: {
        const Rect& frame = m_pointer_window->m_frame;
        m_pointer_window->set_frame(
            frame.translated(point.x - m_drag_offset.x - frame.left, point.y - m_drag_offset.y - frame.top));
        break;
    }
    case Pointer::PressingButton:
        static_cast<PushButton*>(m_pointer_window)
            ->set_pressed(control_screen_rect(*m_pointer_window).contains(point));
        break;
    case Pointer::PressingMinimize:
        if (const bool inside = WindowFrame(*m_pointer_window).minimize_box().contains(point);
            inside != m_minimize_inside) {
            m_minimize_inside = inside;
            invalidate_frame(*m_pointer_window);
        }
        break;
    case Pointer::Idle:
    case Pointer::Menu:
        break;
    }
}

void WindowSystem::mouse_up(Point point) {
    mouse_move(point);
    const Pointer pointer = m_pointer;
    Window* window = m_pointer_window;
    m_pointer = Pointer::Idle;
    m_pointer_window = nullptr;
    switch (pointer) {
    case Pointer::Menu:
        if (m_menu.is_active())
            m_menu.mouse_up(point);
        break;
    case Pointer::PressingButton: {
        auto* button = static_cast<PushButton*>(window);
        if (button->is_pressed()) {
            button->set_pressed(false);
            click(*button);
        }
        break;
    }
    case Pointer::PressingMinimize:
        invalidate_frame(*window);
        if (m_minimize_inside)
            system_command(*window, MenuTracker::system_minimize);
        break;
    case Pointer::Idle:
    case Pointer::Dragging:
        break;
    }
}

void WindowSystem::key_down(Key key, char character) {
    if (key == Key::Alt) {
        m_alt_held = true;
        m_alt_alone = true;
        return;
    }
    m_alt_alone = false;
    Window* active = m_active;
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
    auto* focused = m_focus && m_focus->m_parent == active ? dynamic_cast<PushButton*>(m_focus) : nullptr;
    auto* dialog = dynamic_cast<Dialog*>(active);
    switch (key) {
    case Key::F10:
        m_menu.start_bar(*active, 0, false);
        break;
    case Key::Tab:
        focus_next_button(*active);
        break;
    case Key::Space:
        if (focused) {
            focused->set_pressed(true);
            m_space_button = focused;
        }
        break;
    case Key::Return:
        if (dialog && focused)
            click(*focused);
        else if (dialog)
            active->on_button(ButtonOk);
        break;
    case Key::Escape:
        if (dialog)
            active->on_button(ButtonCancel);
        break;
    default:
        break;
    }
}

void WindowSystem::key_up(Key key) {
    if (key == Key::Alt) {
        const bool alone = m_alt_held && m_alt_alone;
        m_alt_held = false;
        if (!alone)
            return;
        if (m_menu.is_active())
            m_menu.cancel();
        else if (m_active)
            m_menu.start_bar(*m_active, 0, false);
        return;
    }
    if (key == Key::Space && m_space_button) {
        PushButton* button = m_space_button;
        m_space_button = nullptr;
        if (button->is_pressed()) {
            button->set_pressed(false);
            click(*button);
        }
    }
}

void WindowSystem::focus_next_button(Window& window) {
    std::vector<PushButton*> buttons;
    for (const std::unique_ptr<Window>& control : window.m_controls) {
        if (auto* button = dynamic_cast<PushButton*>(control.get()))
            buttons.push_back(button);
    }
    if (buttons.empty())
        return;
    const auto current = std::ranges::find(buttons, m_focus);
    set_focus(current == buttons.end() || current + 1 == buttons.end() ? buttons.front() : *(current + 1));
}

// The real window's close button: Close from the main window's system menu, once the open dialogs have
// ended and their loops returned.
void WindowSystem::close_request() {
    m_menu.cancel();
    m_close_requested = true;
    const std::vector<Dialog*> open = m_modal;
    for (Dialog* dialog : open)
        dialog->end_dialog(ButtonCancel);
}

} // namespace platform
