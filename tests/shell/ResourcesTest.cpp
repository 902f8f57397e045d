/*
 * Checks the built-in tables of menus, dialogs and pictures against each other and against fixed
 * lists. Small helpers flatten a menu's tree into its command numbers and read the numbers out of
 * captions, so that a test can compare what an item says with what it sends. The help tests follow
 * a whole chain, from a menu item's command through HelpDialogFor to a dialog name and from there
 * to FindDialog. The tests only read the tables and can run in any order.
 */
#include "Version.h"
#include "resources/DialogResources.h"
#include "resources/MenuResources.h"
#include "resources/PictureResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using platform::DialogItemKind;
using platform::DialogTemplate;
using platform::MenuItemTemplate;
using platform::MenuTemplate;

namespace {

// A popup adds no command of its own, only those of its items, found by recursion to any depth.
// Commands come out in the order the menu shows them, and the tests that compare whole lists
// depend on that order.
void CollectCommands(const MenuItemTemplate& entry, std::vector<int>& commands) {
    if (!entry.is_popup())
        commands.push_back(entry.command);
    for (const MenuItemTemplate& item : entry.items)
        CollectCommands(item, commands);
}

std::vector<int> Commands(const MenuTemplate& menu) {
    std::vector<int> commands;
    for (const MenuItemTemplate& popup : menu.popups)
        CollectCommands(popup, commands);
    return commands;
}

// The same walk for one popup, so that a test can check its commands apart from the rest of the
// menu.
std::vector<int> Commands(const MenuItemTemplate& popup) {
    std::vector<int> commands;
    CollectCommands(popup, commands);
    return commands;
}

// The text must match exactly, and the first match wins. The result points into the menu itself,
// so it is valid only as long as that menu is; null means there is no such popup.
const MenuItemTemplate* FindPopup(const MenuTemplate& menu, const std::string& text) {
    const auto found = std::ranges::find(menu.popups, text, &MenuItemTemplate::text);
    return found == menu.popups.end() ? nullptr : &*found;
}

// Reading stops at the first word that is not a number: "100 x 5" gives {100}, and a text that
// starts with a word gives an empty list.
std::vector<int> NumbersIn(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> numbers;
    for (int n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

// Names are spelled in the case the tables store. The list's size is compared with AllMenus(), so
// a menu added there needs its name here too.
const std::vector<std::string> MenuNames = {"menum",  "menu0",  "menu1",  "menu2",  "menu3", "menu4",
                                            "menu5",  "menu6",  "menu7",  "menu8",  "menu9", "menu_1",
                                            "menu_2", "menu_3", "menu14", "menu15", "menu16"};

} // namespace

TEST(MenuResources, EveryMenuIsFoundWithoutRegardToCase) {
    EXPECT_EQ(AllMenus().size(), MenuNames.size());
    for (const std::string& name : MenuNames) {
        std::string upper = name;
        // The character is taken as unsigned because toupper is undefined for negative values
        // other than EOF.
        std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
        const MenuTemplate* menu = FindMenu(upper);
        ASSERT_NE(menu, nullptr) << upper;
        EXPECT_EQ(menu->name, name);
        // Comparing pointers shows that both spellings lead to the same entry, not just to one
        // with equal contents.
        EXPECT_EQ(FindMenu(name), menu);
    }
    // A near miss, a bare prefix and an empty name must find nothing, so a lookup that compares
    // only the beginning of a name would fail here.
    EXPECT_EQ(FindMenu("menu10"), nullptr);
    EXPECT_EQ(FindMenu("menu"), nullptr);
    EXPECT_EQ(FindMenu(""), nullptr);
}

TEST(MenuResources, EveryMenuEndsWithTheOnlyRightAlignedPopupHelpOfHelpCommands) {
    for (const MenuTemplate& menu : AllMenus()) {
        SCOPED_TRACE(menu.name);
        ASSERT_FALSE(menu.popups.empty());
        // back() needs at least one popup, hence the fatal check before it.
        const MenuItemTemplate& help = menu.popups.back();
        EXPECT_EQ(help.text, "Help");
        EXPECT_TRUE(help.rightAligned);
        EXPECT_TRUE(help.is_popup());
        ASSERT_FALSE(help.items.empty());
        for (const MenuItemTemplate& item : help.items) {
            EXPECT_FALSE(item.is_popup()) << item.text;
            const char* dialog = HelpDialogFor(item.command);
            // Fatal, because the name is handed to FindDialog and printed next.
            ASSERT_NE(dialog, nullptr) << item.text;
            EXPECT_NE(FindDialog(dialog), nullptr) << dialog;
        }
        // Covers all popups but the last. Writing i + 1 < size, not i < size - 1, keeps the
        // unsigned arithmetic from wrapping on an empty list.
        for (std::size_t i = 0; i + 1 < menu.popups.size(); ++i) {
            EXPECT_FALSE(menu.popups[i].rightAligned) << menu.popups[i].text;
            EXPECT_TRUE(menu.popups[i].is_popup()) << menu.popups[i].text;
        }
    }
}

TEST(MenuResources, CommandNumbersAreUniqueInEachMenu) {
    for (const MenuTemplate& menu : AllMenus()) {
        const std::vector<int> commands = Commands(menu);
        // A set drops repeats, so equal sizes mean that no command occurs twice within the menu.
        // Different menus may share a command, as menum and menu4 do with 112.
        EXPECT_EQ(std::set<int>(commands.begin(), commands.end()).size(), commands.size()) << menu.name;
    }
}

// The main menu offers the help of every analysis; each other window offers its own help alone.
TEST(MenuResources, HelpItemsOfEachWindow) {
    struct Case {
        const char* menu;
        std::vector<int> help;
    };
    // The order within each list counts: menum has 117 ahead of 116 and 115. Where menum offers
    // 113, 115 and 116, the windows' own menus offer four-digit commands instead, such as 1131 and
    // 1132.
    const Case cases[] = {
        {"menum", {109, 110, 111, 112, 113, 114, 117, 116, 115, 118}},
        {"menu1", {109}},
        {"menu2", {110}},
        {"menu3", {111}},
        {"menu4", {112}},
        {"menu5", {1131}},
        {"menu6", {114}},
        {"menu7", {1151}},
        {"menu8", {1161}},
        {"menu9", {117}},
        {"menu0", {118}},
        {"menu_1", {1132}},
        {"menu_2", {1162}},
        {"menu_3", {1152}},
        {"menu14", {119}},
        {"menu15", {120}},
        {"menu16", {121}},
    };
    // Gathers each command once: ten from menum, six with four digits, and 119 to 121, which makes
    // 19. One more gives the 20 entries of the table.
    std::set<int> offered;
    for (const Case& c : cases) {
        const MenuTemplate* menu = FindMenu(c.menu);
        ASSERT_NE(menu, nullptr) << c.menu;
        EXPECT_EQ(Commands(menu->popups.back()), c.help) << c.menu;
        offered.insert(c.help.begin(), c.help.end());
    }
    // The Chance pop-up's help stands beside the Help pop-up, as its own item.
    EXPECT_EQ(offered.size() + 1, HelpDialogTable.size());
}

TEST(MenuResources, OverdueHelpReadsDifferentlyInTheTwoMenusButOpensOneDialog) {
    // Index 3 is the fourth help item, the place of 112 in menum's list above.
    const MenuItemTemplate& main = FindMenu("menum")->popups.back().items[3];
    const MenuItemTemplate& overdue = FindMenu("menu4")->popups.back().items[0];
    EXPECT_EQ(main.text, "'OVERDUE' Chart Help");
    EXPECT_EQ(overdue.text, "'OVERDUE Chart Help");
    EXPECT_EQ(main.command, 112);
    EXPECT_EQ(overdue.command, 112);
    EXPECT_STREQ(HelpDialogFor(112), "DIALOG_4");
}

// The 35 numbers stand in five nested popups of seven. Number n has the command 600 + n, so 25 is
// sent as 625.
TEST(MenuResources, NumberToTestOffersEveryNumberUnderItsCaption) {
    for (const char* name : {"menu2", "menu9", "menu_2"}) {
        SCOPED_TRACE(name);
        const MenuItemTemplate* numbers = FindPopup(*FindMenu(name), "Number to Test");
        ASSERT_NE(numbers, nullptr);
        ASSERT_EQ(numbers->items.size(), 5u);
        // Runs on through all five popups without a reset, so a number left out or repeated shifts
        // every later comparison and shows up.
        int expected = 1;
        for (const MenuItemTemplate& sevens : numbers->items) {
            ASSERT_TRUE(sevens.is_popup());
            ASSERT_EQ(sevens.items.size(), 7u);
            std::vector<int> shown;
            for (const MenuItemTemplate& item : sevens.items) {
                EXPECT_EQ(item.command, 600 + expected);
                EXPECT_EQ(NumbersIn(item.text), std::vector<int>{expected}) << item.text;
                shown.push_back(expected++);
            }
            // The caption must list the numbers of its own items, 1 to 7 for the first popup, with
            // only blanks between them, because NumbersIn would stop at a comma.
            EXPECT_EQ(NumbersIn(sevens.text), shown) << sevens.text;
        }
    }
}

TEST(MenuResources, GoBackAndGoForwardStepByTheDrawsTheyName) {
    for (const char* name : {"menu5", "menu8"}) {
        SCOPED_TRACE(name);
        const MenuTemplate& menu = *FindMenu(name);
        // Go Back, Go Forward and the Help popup that ends each menu.
        ASSERT_EQ(menu.popups.size(), 3u);
        const MenuItemTemplate* back = FindPopup(menu, "Go Back");
        const MenuItemTemplate* forward = FindPopup(menu, "Go Forward");
        ASSERT_NE(back, nullptr);
        ASSERT_NE(forward, nullptr);
        EXPECT_EQ(Commands(*back), (std::vector<int>{301, 302, 303, 304}));
        EXPECT_EQ(Commands(*forward), (std::vector<int>{401, 402, 403, 404}));
        // Position ties a step to its commands: 100 draws belong to 301 and 401, 1000 draws to 304
        // and 404.
        const int steps[] = {100, 200, 500, 1000};
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(NumbersIn(back->items[i].text), std::vector<int>{steps[i]});
            EXPECT_EQ(back->items[i].text, forward->items[i].text);
        }
    }
}

TEST(MenuResources, DrawsToTestOnlyInTheSkippingWindow) {
    for (const MenuTemplate& menu : AllMenus()) {
        const std::vector<int> commands = Commands(menu);
        // The range ends at 106, below the first help command, 109, so help items do not count as
        // draws to test.
        const bool hasDraws = std::ranges::any_of(commands, [](int c) { return c >= 101 && c <= 106; });
        EXPECT_EQ(hasDraws, menu.name == "menu9") << menu.name;
    }
    EXPECT_EQ(Commands(*FindPopup(*FindMenu("menu9"), "Draws to Test")),
              (std::vector<int>{101, 102, 103, 104, 105, 106}));
}

TEST(DialogResources, HelpDialogTableBindsEachCommandToItsOwnDialog) {
    std::set<int> commands;
    std::set<std::string> dialogs;
    for (const HelpDialogEntry& entry : HelpDialogTable) {
        commands.insert(entry.command);
        dialogs.insert(entry.dialog);
        EXPECT_STREQ(HelpDialogFor(entry.command), entry.dialog);
        EXPECT_NE(FindDialog(entry.dialog), nullptr) << entry.dialog;
    }
    // Twenty different commands leading to twenty different dialogs leave no dialog shared by two
    // commands.
    EXPECT_EQ(commands.size(), 20u);
    EXPECT_EQ(dialogs.size(), 20u);
    // Several of these lie right beside real help commands: 108 and 122 around 109 to 121, and
    // 1130, 1133 and 1163 around the four-digit ones. 601 is a number to test.
    for (int notHelp : {0, 12, 21, 23, 25, 108, 122, 1130, 1133, 1163, 601})
        EXPECT_EQ(HelpDialogFor(notHelp), nullptr) << notHelp;
}

TEST(DialogResources, DialogsAreFoundWithoutRegardToCase) {
    // The twenty help dialogs and ABOUT.
    EXPECT_EQ(AllDialogs().size(), 21u);
    EXPECT_EQ(FindDialog("dialog_5A"), FindDialog("DIALOG_5a"));
    ASSERT_NE(FindDialog("about"), nullptr);
    EXPECT_EQ(FindDialog("about")->name, "ABOUT");
    EXPECT_EQ(FindDialog("DIALOG_10"), nullptr);
    EXPECT_EQ(FindDialog("DIALOG_"), nullptr);
}

TEST(DialogResources, EveryDialogEndsWithOneOkButtonInsideIt) {
    for (const DialogTemplate& dialog : AllDialogs()) {
        SCOPED_TRACE(dialog.name);
        EXPECT_FALSE(dialog.caption.empty());
        ASSERT_FALSE(dialog.items.empty());
        const auto buttons =
            std::ranges::count(dialog.items, DialogItemKind::PushButton, &platform::DialogItemTemplate::kind);
        // One button in all, together with a last item that is a button, means that no button
        // stands earlier in the list.
        EXPECT_EQ(buttons, 1);
        const platform::DialogItemTemplate& ok = dialog.items.back();
        EXPECT_EQ(ok.kind, DialogItemKind::PushButton);
        EXPECT_EQ(ok.id, 1);
        EXPECT_EQ(ok.text, "OK");
        EXPECT_EQ(ok.width, 40);
        EXPECT_EQ(ok.height, 18);
        EXPECT_GE(ok.x, 0);
        EXPECT_GE(ok.y, 0);
        // The far edges are checked as well as the corner: with a width of 40, x may be at most
        // the dialog's width less 40.
        EXPECT_LE(ok.x + ok.width, dialog.width);
        EXPECT_LE(ok.y + ok.height, dialog.height);
        for (const platform::DialogItemTemplate& item : dialog.items) {
            // Only the two text kinds must have text; other kinds may leave it empty.
            if (item.kind == DialogItemKind::StaticText || item.kind == DialogItemKind::CenteredText) {
                EXPECT_FALSE(item.text.empty());
            }
        }
    }
}

TEST(DialogResources, AboutShowsTheProgramVersionAndTheIcon) {
    const DialogTemplate& about = *FindDialog("ABOUT");
    // The blank at the end belongs to the caption and is compared with it.
    EXPECT_EQ(about.caption, "About ");
    // The item is found by its contents, so it may move within the dialog, and other words may
    // stand around the version.
    const auto version = std::ranges::find_if(about.items, [](const platform::DialogItemTemplate& item) {
        return item.text.find(ProgramVersion) != std::string::npos;
    });
    ASSERT_NE(version, about.items.end());
    EXPECT_EQ(version->kind, DialogItemKind::CenteredText);
    const auto icon =
        std::ranges::find(about.items, DialogItemKind::Icon, &platform::DialogItemTemplate::kind);
    ASSERT_NE(icon, about.items.end());
    EXPECT_EQ(icon->text, "TN");
}

TEST(PictureResources, IconAndEmblemHaveTheirSizesAndTheStandardPalette) {
    struct Case {
        const IndexedPicture& picture;
        int width, height;
        bool masked;
    };
    const Case cases[] = {{IconTN(), 32, 32, true}, {EmblemBitmap(), 115, 158, false}};
    for (const Case& c : cases) {
        const IndexedPicture& picture = c.picture;
        EXPECT_EQ(picture.width, c.width);
        EXPECT_EQ(picture.height, c.height);
        // One byte for each pixel, 1,024 for the icon and 18,170 for the emblem. The cast makes
        // the product std::size_t, the type of size().
        ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(c.width) * c.height);
        EXPECT_EQ(picture.palette, StandardPalette);
        // A pixel is an index into the palette, so its value must stay below 16.
        EXPECT_TRUE(std::ranges::all_of(picture.pixels, [](std::uint8_t p) { return p < 16; }));
        const std::set<std::uint8_t> colors(picture.pixels.begin(), picture.pixels.end());
        EXPECT_GE(colors.size(), 8u) << "a picture of a few colours only";
        // A masked picture has one mask entry for each pixel; the other has an empty mask.
        EXPECT_EQ(picture.mask.size(), c.masked ? picture.pixels.size() : 0u);
    }
    EXPECT_EQ(StandardPalette[7], 0xC0C0C0u);
    EXPECT_EQ(StandardPalette[15], 0xFFFFFFu);
}

TEST(PictureResources, TheIconLetsTheScreenShowThroughAroundItsPicture) {
    const IndexedPicture& icon = IconTN();
    // Pixels are stored row by row from y = 0: (31, 0) is entry 31, and (16, 21) is 21 * 32 + 16 =
    // 688.
    const auto at = [&](int x, int y) { return static_cast<std::size_t>(y * icon.width + x); };
    EXPECT_EQ(icon.mask[at(31, 0)], 1);
    EXPECT_EQ(icon.mask[at(16, 21)], 0);
    for (std::size_t i = 0; i < icon.mask.size(); ++i) {
        // A mask of 1 marks a pixel where the screen shows through, 0 one that belongs to the
        // picture.
        if (icon.mask[i] == 1) {
            EXPECT_EQ(icon.pixels[i], 0) << "a transparent pixel must be black under the mask";
        }
    }
}
