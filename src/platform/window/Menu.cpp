/*
 * Keeps the grayed and checked state as sets of command numbers beside the template, which stays
 * unaltered. Both setters look the command up through path_to first, so a number that no item
 * carries is refused and enters neither set.
 */
#include "platform/window/Menu.h"

#include <utility>

namespace platform {

namespace {

bool find_path(const std::vector<MenuItemTemplate>& items, int command, std::vector<int>& path) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        path.push_back(static_cast<int>(i));
        const MenuItemTemplate& item = items[i];
        if (item.is_popup() ? find_path(item.items, command, path) : item.command == command)
            return true;
        // Only a failed branch is undone; on success the indices stay, outermost first.
        path.pop_back();
    }
    return false;
}

} // namespace

Menu::Menu(MenuTemplate menu) : m_template(std::move(menu)) {}

bool Menu::set_enabled(int command, bool enabled) {
    if (path_to(command).empty())
        return false;
    if (enabled)
        m_grayed.erase(command);
    else
        m_grayed.insert(command);
    return true;
}

bool Menu::set_checked(int command, bool checked) {
    if (path_to(command).empty())
        return false;
    if (checked)
        m_checked.insert(command);
    else
        m_checked.erase(command);
    return true;
}

std::vector<int> Menu::path_to(int command) const {
    std::vector<int> path;
    // Command 0 is refused before the search, so an item numbered 0 can be neither grayed nor
    // checked.
    if (command == 0 || !find_path(m_template.popups, command, path))
        path.clear();
    return path;
}

} // namespace platform
