#pragma once

#include "platform/MenuTemplate.h"

#include <set>
#include <vector>

namespace platform {

// A window's menu: the pop-ups of its template, which commands are grayed and which are checked. Items are
// grayed, enabled, checked and unchecked by command number, all items of one number together.
class Menu {
  public:
    explicit Menu(MenuTemplate menu);

    const std::vector<MenuItemTemplate>& bar() const { return m_template.popups; }

    // False when no item delivers that command.
    bool set_enabled(int command, bool enabled);
    bool is_enabled(int command) const { return !m_grayed.contains(command); }

    // A checked item shows a check mark before its text. False when no item delivers that command.
    bool set_checked(int command, bool checked);
    bool is_checked(int command) const { return m_checked.contains(command); }

    // The indices of the way to the first item of that command: the bar's pop-up, nested pop-ups, the
    // item. Empty when there is none.
    std::vector<int> path_to(int command) const;

  private:
    MenuTemplate m_template;
    std::set<int> m_grayed;
    std::set<int> m_checked;
};

} // namespace platform
