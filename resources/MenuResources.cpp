/*
 * Describes the menu bars of the program's windows as data and finds them by name. Item, Popup and
 * Help build the entries, NumberToTest, DrawsToTest and Steps build pop-ups that several windows
 * can share, and MakeMenus puts them together into bars. AllMenus keeps the result in a static
 * vector that FindMenu searches. What an entry does hangs on its command number alone: for the
 * help entries these numbers must also stand in HelpDialogTable.
 */
#include "resources/MenuResources.h"
#include "resources/ResourceName.h"

#include <algorithm>
#include <utility>
#include <vector>

using platform::MenuItemTemplate;
using platform::MenuTemplate;

namespace {

// A leaf of the menu tree: it has a command and an empty list of children.
MenuItemTemplate Item(std::string text, int command) {
    return {std::move(text), command, {}, false};
}

// The reverse of Item: it has children, and its command is 0 because choosing it only opens the
// list.
MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> items) {
    return {std::move(text), 0, std::move(items), false};
}

// Every menu bar ends with its Help pop-up, standing at the right end of the bar.
MenuItemTemplate Help(std::vector<MenuItemTemplate> items) {
    return {"Help", 0, std::move(items), true};
}

// Commands 601..635 choose the tested number, seven to a pop-up.
MenuItemTemplate NumberToTest() {
    // A caption's place in the array decides which seven numbers its pop-up holds, so the two must
    // stay in the same order.
    static constexpr const char* rowCaptions[5] = {
        "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14", " 15  16  17  18  19  20  21",
        " 22  23  24  25  26  27  28",        " 29  30  31  32  33  34  35",
    };
    // The 8 and 9 are padded because they share a pop-up with two-digit numbers; 1 to 7 have one
    // to themselves.
    static constexpr const char* numberCaptions[35] = {
        "1",  "2",  "3",  "4",  "5",  "6",  "7",  "  8", "  9", "10", "11", "12",
        "13", "14", "15", "16", "17", "18", "19", "20",  "21",  "22", "23", "24",
        "25", "26", "27", "28", "29", "30", "31", "32",  "33",  "34", "35",
    };
    MenuItemTemplate numbers = Popup("Number to Test", {});
    for (int row = 0; row < 5; ++row) {
        MenuItemTemplate sevens = Popup(rowCaptions[row], {});
        // Row 2 runs i from 14 to 20, which gives the captions "15" to "21" and the commands 615
        // to 621.
        for (int i = row * 7; i < row * 7 + 7; ++i)
            sevens.items.push_back(Item(numberCaptions[i], 601 + i));
        numbers.items.push_back(std::move(sevens));
    }
    return numbers;
}

MenuItemTemplate DrawsToTest() {
    return Popup("Draws to Test", {
                                      Item("Past 208 Draws", 101),
                                      Item("Past 104 Draws", 102),
                                      Item("Past   52 Draws", 103),
                                      Item("Past   26 Draws", 104),
                                      Item("Past   13 Draws", 105),
                                      Item("Since March 28, 1991", 106),
                                  });
}

// "Go Back" holds 301..304, "Go Forward" 401..404, with the same captions.
MenuItemTemplate Steps(std::string text, int firstCommand) {
    // The four commands must be consecutive: from 301, the entry for 500 draws gets 303, and from
    // 401 it gets 403.
    return Popup(std::move(text), {
                                      Item("  100 Draws", firstCommand),
                                      Item("  200 Draws", firstCommand + 1),
                                      Item("  500 Draws", firstCommand + 2),
                                      Item("1000 Draws", firstCommand + 3),
                                  });
}

std::vector<MenuTemplate> MakeMenus() {
    // Entries need not follow the order of their commands: Wheel Numbers has 25 but stands before
    // 23. The main window offers the general help, such as 113, while the date selection and view
    // windows offer their own, 1131 and 1132.
    return {
        {"menum",
         {
             Popup("About", {Item("About Tarnovelshire 'Pelk' Lottery Analyzer", 12)}),
             Popup("Chance", {Item("Check Numbers", 21), Item("Picks Against Chance", 22),
                              Item("Wheel Numbers", 25), Item("Chance Band", 23), Item("Chance Help", 24)}),
             Help({
                 Item("Frequency Analyzer Help", 109),
                 Item("Regression Analyzer Help", 110),
                 Item("Conjunction Analyzer Help", 111),
                 Item("'OVERDUE' Chart Help", 112),
                 Item("Frequency Chart Help", 113),
                 Item("'Patterns' Help", 114),
                 Item("Skipping Habit Table Help", 117),
                 Item("Archives and Trend Graph Help", 116),
                 Item("Enter New or Change Old Data Help", 115),
                 Item("Random Generator Help", 118),
             }),
         }},
        {"menu1", {Help({Item("Frequency Analyzer Help", 109)})}},
        {"menu2", {NumberToTest(), Help({Item("Regression Analyzer Help", 110)})}},
        {"menu3", {Help({Item("Conjunction Analyzer Help", 111)})}},
        {"menu4", {Help({Item("'OVERDUE Chart Help", 112)})}},
        {"menu5",
         {Steps("Go Back", 301), Steps("Go Forward", 401),
          Help({Item("Frequency Chart - Select Date Help", 1131)})}},
        {"menu6", {Help({Item("Patterns Help", 114)})}},
        {"menu7", {Help({Item("Entering New or Changing Old Data Help", 1151)})}},
        {"menu8",
         {Steps("Go Back", 301), Steps("Go Forward", 401),
          Help({Item("Archives and Trend Graph - Select Date Help", 1161)})}},
        {"menu9", {NumberToTest(), DrawsToTest(), Help({Item("Skipping Habit Table Help", 117)})}},
        {"menu0", {Help({Item("Random Number Generator Help", 118)})}},
        {"menu_1", {Help({Item("Frequency Chart Help", 1132)})}},
        {"menu_2", {NumberToTest(), Help({Item("Trend Graph Help", 1162)})}},
        {"menu_3", {Help({Item("Enter New or Change Old Data Help", 1152)})}},
        {"menu14", {Help({Item("Check Numbers Help", 119)})}},
        {"menu15", {Help({Item("Picks Against Chance Help", 120)})}},
        {"menu16", {Help({Item("Wheel Numbers Help", 121)})}},
    };
}

} // namespace

std::span<const MenuTemplate> AllMenus() {
    // Built once, on the first call, and never changed, so the views and pointers handed out stay
    // valid.
    static const std::vector<MenuTemplate> menus = MakeMenus();
    return menus;
}

const MenuTemplate* FindMenu(std::string_view name) {
    const std::span<const MenuTemplate> menus = AllMenus();
    // Compares whole names, so "MENU1" finds "menu1" but not "menu_1" or "menu14"; the first match
    // wins.
    const auto found = std::ranges::find_if(
        menus, [name](const MenuTemplate& menu) { return SameResourceName(menu.name, name); });
    return found == menus.end() ? nullptr : &*found;
}
