#pragma once

#include "platform/MenuTemplate.h"
#include "platform/Rect.h"
#include "platform/present/InputEvent.h"

#include <optional>
#include <vector>

namespace platform {

class MenuPopup;
class Window;
class WindowSystem;

// Menu mode: the highlighted item of a window's menu bar (or its system menu) and the chain of open
// pop-ups, driven by the mouse and the keyboard in the Windows 3.1 manner. A chosen item closes
// everything; a menu command is then posted to the window, a system-menu item carried out.
class MenuTracker {
  public:
    // The system menu's items, in a key space of their own.
    static constexpr int system_minimize = 1;
    static constexpr int system_close = 2;

    explicit MenuTracker(WindowSystem& system);

    bool is_active() const { return m_owner != nullptr; }
    Window* owner() const { return m_owner; }
    // The highlighted pop-up of the window's menu bar, -1 for none.
    int bar_highlight(const Window& window) const;
    // A row of the open pop-up at that depth (0 is the one under the bar), in screen pixels.
    std::optional<Rect> row(std::size_t depth, int row) const;

    // From the mouse the bar item's pop-up opens at once, from the keyboard only the item is highlighted.
    void start_bar(Window& owner, int item, bool open);
    void start_system_menu(Window& owner);
    void cancel();

    void mouse_down(Point point);
    void mouse_move(Point point);
    void mouse_up(Point point);
    void key_down(Key key, char character);

  private:
    void set_bar(int item);
    void open_bar_popup(bool select_first);
    void open_nested(int row, bool select_first);
    void open_popup(const std::vector<MenuItemTemplate>& items, Point top_left, const MenuPopup* beside,
                    bool select_first);
    void close_from(std::size_t depth);
    void choose(int row, bool select_first);
    void move_bar(int step);
    void move_selection(int step);
    void press_character(char character);
    MenuPopup* deepest() const { return m_popups.empty() ? nullptr : m_popups.back(); }

    WindowSystem& m_system;
    Window* m_owner = nullptr;
    bool m_system_menu = false;
    int m_bar = -1;
    std::vector<MenuPopup*> m_popups;
    std::vector<MenuItemTemplate> m_system_items;
};

} // namespace platform
