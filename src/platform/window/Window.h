#pragma once

#include "Canvas.h"
#include "Menu.h"
#include "Rect.h"
#include "Region.h"
#include "WindowStyle.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class PushButton;
class WindowSystem;

enum class Erase { No, Yes };

// A window of the screen: either a pop-up window with a frame, owned by another pop-up window or by
// none, or a control inside its parent's client area. Derived classes override the handlers; the window
// system calls them one message at a time.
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
    // On the screen: shown and not yet closed.
    bool is_shown() const { return m_shown && !m_closed; }
    // False while a modal dialog of this window is open.
    bool is_enabled() const { return m_modal_dialogs == 0; }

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
    const std::vector<std::unique_ptr<Window>>& controls() const { return m_controls; }

    // Marks a part of the client area (client pixels) for the next paint; with Erase::Yes that paint
    // starts by filling the whole invalid region with the background.
    void invalidate(const Rect& rect, Erase erase);
    void invalidate(Erase erase) { invalidate(client_rect(), erase); }
    // A canvas for drawing at once, outside painting: the client area clipped to its visible part.
    Canvas canvas();

    // Takes the window off the screen: its owned windows first, then itself and its controls. The object
    // is freed once no handler runs any more.
    void close();

    // What erasing fills with: light grey, the class background of application windows.
    virtual Color background() const;

  protected:
    // A control in parent's client area.
    Window(Window& parent, const Rect& rect, std::string title);

    // The canvas is clipped to the invalid region and the visible part, controls excluded.
    virtual void on_paint(Canvas& canvas);
    virtual void on_left_button_down(int x, int y);
    // A menu command, or a command without source control; false passes it on to the parent.
    virtual bool on_command(int command);
    // A click of a push button of this window; false drops it.
    virtual bool on_button(int id);
    virtual void on_destroy();
    // Close chosen from the system menu, Alt+F4 or the real window's close button.
    virtual void on_close();

  private:
    friend class WindowSystem;

    WindowSystem& m_system;
    Window* m_parent;
    std::string m_title;
    bool m_control;
    WindowStyle m_style = WindowStyle::Caption;
    Rect m_frame;
    std::optional<Menu> m_menu;
    std::vector<std::unique_ptr<Window>> m_controls;

    // Kept by the window system.
    bool m_shown = false;
    bool m_closed = false;
    int m_modal_dialogs = 0;
    Region m_invalid; // client pixels
    bool m_erase = false;
    bool m_frame_dirty = false;
    Region m_visible; // screen pixels; pop-up windows only
    Window* m_saved_focus = nullptr;
};

} // namespace platform
