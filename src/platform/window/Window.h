#pragma once

#include "platform/Canvas.h"
#include "platform/Rect.h"
#include "platform/Region.h"
#include "platform/present/InputEvent.h"
#include "platform/window/Menu.h"
#include "platform/window/WindowStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class PushButton;
class WindowSystem;

enum class Erase { No, Yes };

// A window of the screen: either a pop-up window with a frame, owned by another pop-up window or by
// none, or a control (a push button) inside its parent's client area. Derived classes override the
// handlers; the window system calls them one message at a time.
class Window {
  public:
    // A pop-up window, 640 x 480 at (0, 0), with a caption. It appears once handed to WindowSystem::show.
    Window(WindowSystem& system, Window* owner, std::string title);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowSystem& system() const { return m_system; }
    // The owner of a pop-up window or the parent of a control: where unhandled commands go on to.
    Window* parent() const { return m_parent; }
    const std::string& title() const { return m_title; }
    bool is_control() const { return m_control; }
    // On the screen: shown and not yet closed (a control: added, and neither it nor its parent closed).
    bool is_shown() const;
    // False while a modal dialog of this window is open.
    bool is_enabled() const;

    WindowStyle style() const { return m_style; }
    void set_style(WindowStyle style);
    // A pop-up window's frame is in screen pixels, a control's in its parent's client pixels.
    const Rect& frame() const { return m_frame; }
    void set_frame(const Rect& frame);
    // The client area in its own pixels, (0, 0) at its top left.
    Rect client_rect() const;
    // The screen pixel of the client area's top left.
    Point client_origin() const;

    void set_menu(const MenuTemplate& menu);
    Menu* menu() { return m_menu ? &*m_menu : nullptr; }
    const Menu* menu() const { return m_menu ? &*m_menu : nullptr; }

    // rect in client pixels. Tab moves the focus among the buttons in the order they were added.
    PushButton& add_button(int id, std::string caption, const Rect& rect);
    PushButton* button(int id) const;
    const std::vector<std::unique_ptr<PushButton>>& controls() const { return m_controls; }
    // The push button of this window that holds the focus, null when none does.
    PushButton* focused_button() const;

    // Marks a part of the client area (client pixels) for the next paint; with Erase::Yes that paint
    // starts by filling the whole invalid region with the background.
    void invalidate(const Rect& rect, Erase erase);
    void invalidate(const Region& region, Erase erase);
    void invalidate(Erase erase) { invalidate(client_rect(), erase); }
    bool needs_paint() const { return !m_invalid.is_empty(); }
    // What the next paint covers; taking it validates the window, as painting begins.
    struct PendingPaint {
        Region invalid; // client pixels
        Erase erase = Erase::No;
    };
    PendingPaint begin_paint();
    // A canvas for drawing at once, outside painting: the client area clipped to its visible part.
    Canvas canvas();

    // Takes the window off the screen: its owned windows first, then itself and its controls. The object
    // is freed once no handler runs any more.
    void close();

    // What erasing fills with: light grey, the class background of application windows.
    virtual Color background() const;
    // Where the focus goes when the window is shown: the window itself (null) unless it says otherwise.
    virtual PushButton* initial_focus() const;
    // Whether the window can be the front window. Menu pop-ups cannot: the menu takes their input.
    virtual bool takes_input() const;

    // The handlers, called by the window system. The canvas of on_paint is clipped to the invalid region
    // and the visible part, controls excluded.
    virtual void on_paint(Canvas& canvas);
    virtual void on_left_button_down(int x, int y);
    // A menu command, or a command without source control; false passes it on to the parent.
    virtual bool on_command(int command);
    // A click of a push button of this window; false drops it.
    virtual bool on_button(int id);
    // A key pressed that the window system itself does not use (Alt, F10, Tab, Shift+Tab, Space on a
    // push button, Alt+F4 and the keys of an open menu are its own). It goes to the focus and up through
    // the parents until one handles it; false passes it on. The owner of a modal dialog hears the keys the
    // dialog leaves, while is_enabled() is false.
    virtual bool on_key(Key key, char character);
    // The window's timer ran out (WindowSystem::start_timer).
    virtual void on_timer();
    virtual void on_destroy();
    // Close chosen from the system menu, Alt+F4 or the real window's close button.
    virtual void on_close();

  protected:
    // A control in parent's client area.
    Window(Window& parent, const Rect& rect, std::string title);

  private:
    void frame_changed(const Rect& old_frame);
    void remove_control(const Window& control);

    WindowSystem& m_system;
    Window* m_parent;
    std::string m_title;
    bool m_control;
    WindowStyle m_style = WindowStyle::Caption;
    Rect m_frame;
    std::optional<Menu> m_menu;
    std::vector<std::unique_ptr<PushButton>> m_controls;
    bool m_closed = false;
    Region m_invalid; // client pixels
    Erase m_erase = Erase::No;
};

} // namespace platform
