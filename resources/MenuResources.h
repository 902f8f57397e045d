#pragma once

#include "platform/MenuTemplate.h"

#include <span>
#include <string_view>

// The menus of all windows: "menum" of the main window, "menu0".."menu9" of the analysis windows,
// "menu_1".."menu_3" of the views over the date selection windows, and "menu14" and "menu15" of Check
// Numbers and Picks Against Chance.
std::span<const platform::MenuTemplate> AllMenus();

// The menu of that name, looked up without regard to case; null when there is none.
const platform::MenuTemplate* FindMenu(std::string_view name);
