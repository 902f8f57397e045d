#pragma once

#include <string>
#include <vector>

namespace platform {

// A menu as data: the bar's pop-ups from left to right, each holding items and nested pop-ups.
struct MenuItemTemplate {
    std::string text;
    int command = 0;                      // the command an item delivers; 0 for a pop-up
    std::vector<MenuItemTemplate> items;  // a pop-up's entries
    bool rightAligned = false;            // a pop-up of the bar that stands at its right end (Help)

    bool is_popup() const { return command == 0; }
};

struct MenuTemplate {
    std::string name;                     // looked up without regard to case
    std::vector<MenuItemTemplate> popups;
};

} // namespace platform
