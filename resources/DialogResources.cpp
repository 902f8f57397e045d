/*
 * Holds the program's dialog templates as one table and finds them by name. MakeDialogs lists the
 * hand-placed help dialogs and the About box, using small builders that fill in the fields their
 * items have in common. The first call of AllDialogs joins these with the computed dialogs of
 * ChanceHelpDialogs in a static vector, and later calls only return a view of it. FindDialog
 * searches that view, so a help command travels from HelpDialogFor, which gives a name, to
 * FindDialog, which gives the template. The names therefore have to agree between the table in the
 * header and the templates built here.
 */
#include "resources/DialogResources.h"
#include "Version.h"
#include "resources/ChanceDialogs.h"
#include "resources/ResourceName.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using platform::DialogItemKind;
using platform::DialogItemTemplate;
using platform::DialogTemplate;

namespace {

// Takes the rectangle before the text, so that the calls below line up by position, and reorders
// them for the template, where the text comes first. Nothing is measured here, unlike in
// ChanceHelp: the caller picks a height that suits the wrapped text, in most cases 9 units a line,
// so 9, 18 or 27. Longer wording may need a taller box, and then everything under it has to be
// moved down by hand.
DialogItemTemplate Text(int x, int y, int width, int height, std::string text) {
    // The -1 stands where OkButton has its 1. Texts, the frame and the icon all carry it, so the
    // button is the one item of a dialog with a number of its own.
    return {DialogItemKind::StaticText, -1, std::move(text), x, y, width, height};
}

// Differs from Text in the item kind alone. Only the About box uses it, with boxes placed so that
// their middles fall on or within half a unit of the dialog's middle at 82: the version line, for
// example, starts at 56 and is 52 wide, and 56 + 26 = 82.
DialogItemTemplate CenteredText(int x, int y, int width, int height, std::string text) {
    return {DialogItemKind::CenteredText, -1, std::move(text), x, y, width, height};
}

// The size is fixed at 40 x 18, so callers give just the corner. In each dialog of this table x is
// (width - 40) / 2 rounded down: a width of 187 gives 73. For y, the button's lower edge, y + 18,
// must not pass the dialog's height; "DIALOG_1" uses its height up exactly, with 21 + 18 = 39.
DialogItemTemplate OkButton(int x, int y) {
    // The number 1 and the caption are the same as those of the button that ChanceHelp makes, so
    // all the dialogs of the joined table close their item list with an identical button apart
    // from its position.
    return {DialogItemKind::PushButton, 1, "OK", x, y, 40, 18};
}

// Passes its arguments on in the order of the template's fields. The width and height are not
// checked against the items, so whoever adds or moves an item has to adjust them, together with
// the OK button's position.
DialogTemplate Help(std::string name, std::string caption, int x, int y, int width, int height,
                    std::vector<DialogItemTemplate> items) {
    // The strings and the item list arrive by value and are moved on, so this step makes no
    // further copy of them.
    return {std::move(name), std::move(caption), x, y, width, height, std::move(items)};
}

// Kept apart from the help dialogs because it needs a frame and an icon, for which there are no
// builders. Its name is not in HelpDialogTable, so HelpDialogFor never yields it; it has to be
// looked up as "ABOUT".
DialogTemplate About() {
    // The frame covers 8 to 114 downwards and the button starts below it at 121, ending at 139 of
    // the 145 units. The icon is 16 units wide, so its left edge at 74 puts its middle at 82, half
    // the dialog's width. The version line is put together from ProgramVersion when the table is
    // built, so a new version needs no change here.
    return {"ABOUT",
            "About ",
            79,
            14,
            164,
            145,
            {
                {DialogItemKind::BlackFrame, -1, "", 8, 8, 147, 106},
                CenteredText(12, 15, 139, 9, "Tarnovelshire 'Pelk' Lottery Analyzer"),
                CenteredText(56, 26, 52, 10, std::string("Version ") + ProgramVersion),
                // 32 x 32 pixels at two pixels to the unit.
                {DialogItemKind::Icon, -1, "TN", 74, 40, 16, 16},
                CenteredText(32, 64, 100, 10, "for MS-Windows 3.0 and Up"),
                OkButton(62, 121),
            }};
}

// Makes sixteen help dialogs followed by the About box. About has to remain the last element,
// because AllDialogs inserts the chance dialogs just before the end without looking at names.
std::vector<DialogTemplate> MakeDialogs() {
    // A suffix "a" marks the help of a date selection window and "b" that of the view that follows
    // it, while the plain name is the general help. So command 113 opens "DIALOG_5", 1131
    // "DIALOG_5a" and 1132 "DIALOG_5b". The order of the help dialogs among themselves carries no
    // meaning for the lookup, which goes by name. An entry added here also needs a line in
    // HelpDialogTable before a menu command can reach it.
    return {
        Help("DIALOG_1", "Frequency Analyses Help", 74, 14, 164, 39,
             {
                 Text(6, 3, 157, 18,
                      "Analyze how many Times Numbers were drawn during Indicated Number of Draws."),
                 OkButton(62, 21),
             }),
        Help("DIALOG_2", "Regression Analyses Help", 22, 14, 274, 151,
             {
                 Text(6, 3, 264, 9,
                      "Analyze Frequency and Regression of Drawings for Indicated Number of Draws."),
                 Text(6, 16, 254, 18,
                      "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected "
                      "Frequency in Brackets) of Drawing for Indicated Number."),
                 Text(6, 35, 213, 9, "Each Color is attributed to a Particular Number of Tested Draws."),
                 Text(6, 45, 259, 18,
                      "Positive Regression Factor means Increasing the Number Drawing Frequency during "
                      "Tested Drawings, Negative means Decreasing."),
                 Text(6, 64, 265, 27,
                      "Correlation Coefficient indicates how Closely the Line of Regression is Related to "
                      "Actual Increasing or Decreasing of Drawing Frequency. In Brackets Correlation "
                      "Coefficient shown in Percents. The Best Possible Correlation = 1 or -1 (100 %)."),
                 Text(6, 92, 244, 18,
                      "Graphic Representation of Regression for Particular Set of Drawings is shown on Graph "
                      "as a Colored Line. Vertical Lines show Actual Drawings."),
                 Text(6, 113, 250, 18,
                      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
                      "'Number to Test' Menu."),
                 OkButton(117, 132),
             }),
        Help("DIALOG_3", "Conjunction Analyses Help", 68, 14, 182, 69,
             {
                 Text(6, 3, 177, 18,
                      "Analyze how many Times Numbers were drawn with Particular Number during Indicated "
                      "Number of Draws."),
                 Text(6, 25, 164, 24,
                      "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical "
                      "Line on Graph for that Number."),
                 OkButton(71, 47),
             }),
        Help("DIALOG_4", "'OVERDUE' Chart Analyses Help", 67, 14, 186, 86,
             {
                 Text(6, 3, 172, 26,
                      "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, "
                      "if there is a Tendency for the Frequencies to become 'Equal'."),
                 Text(6, 35, 180, 28,
                      "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
                      "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."),
                 OkButton(73, 67),
             }),
        Help("DIALOG_5", "Frequency Chart Help", 67, 14, 187, 52,
             {
                 Text(6, 3, 175, 18,
                      "Analyze Number of Times Numbers were drawn from Thursday March 28, 1991 to Selected "
                      "Date."),
                 Text(6, 24, 185, 9, "First select End-Date for the Chart, then View the Chart."),
                 OkButton(73, 34),
             }),
        Help("DIALOG_5a", "Frequency Chart - Select Date Help", 65, 14, 191, 149,
             {
                 Text(6, 3, 172, 18,
                      "Analyze Number of Times Numbers were drawn from Thursday March 28, 1991 to Selected "
                      "Date."),
                 Text(6, 23, 118, 9, "First select End-Date for the Chart."),
                 Text(6, 35, 53, 9, "To select Date:"),
                 Text(12, 47, 169, 27,
                      "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
                      "Draws Back or Forward, or/and"),
                 Text(12, 73, 178, 36,
                      "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
                      "Draw Ahead,8 Draws Ahead, to First Entered Draw (Thursday March 28, 1991), or to Last "
                      "Entered Draw."),
                 Text(6, 115, 169, 18,
                      "When Date is selected click on 'View Chart' Button to View the Chart."),
                 OkButton(75, 131),
             }),
        Help("DIALOG_5b", "Frequency Chart Help", 67, 14, 181, 42,
             {
                 Text(6, 3, 172, 18,
                      "Analyze Number of Times Numbers were drawn from Thursday March 28, 1991 to Selected "
                      "Date."),
                 OkButton(70, 23),
             }),
        Help("DIALOG_6", "'PATTERNS' Analyses Help", 63, 14, 197, 86,
             {
                 Text(6, 3, 173, 9, "Analyze 'Patterns' composed from Past 208 Draws."),
                 Text(6, 17, 189, 27,
                      "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in "
                      "One Row of Magenta Lines. Indicated Number is Highlighted with Yellow Color."),
                 Text(6, 49, 184, 18,
                      "To change Indicated Number click the Left Mouse Button over the Row or Draw of "
                      "Interest."),
                 OkButton(78, 67),
             }),
        Help("DIALOG_7", "Enter New or Change Old Data Help", 95, 14, 132, 74,
             {
                 Text(6, 3, 116, 18, "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
                 Text(6, 25, 123, 27,
                      "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save "
                      "the Input."),
                 OkButton(46, 54),
             }),
        Help("DIALOG_7a", "Enter New or Change Old Data - Select Date Help", 57, 14, 207, 112,
             {
                 Text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
                 Text(6, 16, 102, 9, "First select Date for Changes."),
                 Text(17, 29, 58, 9, "To select Date:"),
                 Text(17, 42, 177, 27,
                      "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
                      "Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
                 Text(6, 74, 192, 18,
                      "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
                 OkButton(83, 92),
             }),
        Help("DIALOG_7b", "Enter New or Change Old Data Help", 19, 14, 280, 121,
             {
                 Text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
                 Text(6, 17, 250, 18,
                      "New Numbers: to enter Number click Left Mouse Button over the Number. Selected Number "
                      "will be inside Red Rectangle."),
                 Text(6, 38, 262, 27,
                      "Old Numbers: to change Number First deselect Unwanted Number by clicking Left Mouse "
                      "Button over the Number. Red Rectangle should disappear. Select New Number by Clicking "
                      "Left Mouse Button over Desired Number."),
                 Text(6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."),
                 Text(6, 74, 265, 27,
                      "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. "
                      "Now, save New Input by Clicking 'Save New Data and Exit' (top) Button. To abandon "
                      "Entering just Click 'Exit without Saving' Button."),
                 OkButton(120, 103),
             }),
        Help("DIALOG_8", "Archives and Trend Graph Help", 86, 14, 149, 63,
             {
                 Text(6, 3, 143, 18, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
                 Text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."),
                 OkButton(54, 42),
             }),
        Help("DIALOG_8a", "Archives and Trend Graph - Select Date Help", 65, 14, 190, 151,
             {
                 Text(6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
                 Text(6, 27, 122, 9, "First select Start-Date for the Graph."),
                 Text(6, 39, 57, 9, "To select Date:"),
                 Text(10, 49, 165, 27,
                      "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 "
                      "Draws Back or Forward, or/and"),
                 Text(10, 74, 176, 36,
                      "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 "
                      "Draw Ahead, 8 Draws Ahead, to First Entered Draw (Thursday March 28, 1991), or to the "
                      "Last Entered Draw."),
                 Text(6, 112, 167, 18,
                      "When Date is Selected click on 'View Graph' Button to View the Graph."),
                 OkButton(75, 130),
             }),
        Help("DIALOG_8b", "Trend Graph Help", 76, 14, 169, 102,
             {
                 Text(6, 3, 141, 17,
                      "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
                 Text(6, 25, 164, 27,
                      "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was "
                      "Increasing, when it goes Down, Frequency was Decreasing."),
                 Text(6, 55, 128, 27,
                      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
                      "'Number to Test' Menu."),
                 OkButton(64, 83),
             }),
        Help("DIALOG_9", "Skipping Habit Table Help", 54, 14, 217, 117,
             {
                 Text(6, 4, 205, 18,
                      "Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of "
                      "Draws."),
                 Text(6, 27, 195, 9, "Select Number of Draws from 'Draws to Test' Pop-Up Menu."),
                 Text(6, 40, 71, 9, "Possible Selections:"),
                 Text(82, 40, 62, 9, "1. Past 208 Draws"),
                 Text(152, 40, 63, 9, "2. Past 104 Draws"),
                 Text(15, 52, 59, 9, "3. Past 52 Draws"),
                 Text(82, 52, 60, 9, "4. Past 26 Draws"),
                 Text(152, 52, 60, 9, "5. Past 13 Draws"),
                 Text(15, 64, 122, 9, "6. Since Thursday March 28, 1991"),
                 Text(6, 77, 200, 18,
                      "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up "
                      "'Number to Test' Menu."),
                 OkButton(88, 96),
             }),
        Help("DIALOG_0", "Random Number Generator Help", 79, 14, 163, 61,
             {
                 Text(6, 3, 129, 9, "Generate a Set of 5 Random Numbers."),
                 Text(6, 16, 155, 18,
                      "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."),
                 OkButton(61, 38),
             }),
        About(),
    };
}

} // namespace

// The table is built on the first call and not at program start, since ChanceHelpDialogs measures
// text and needs the system font. The first caller therefore has to come after whatever the font
// requires.
std::span<const DialogTemplate> AllDialogs() {
    // A static local is initialized once, even when several threads arrive together. If building
    // it throws, the next call tries again. Being const, the vector never reallocates afterwards,
    // so views and pointers into it stay good until the program's statics are destroyed.
    static const std::vector<DialogTemplate> dialogs = [] {
        std::vector<DialogTemplate> all = MakeDialogs();
        std::vector<DialogTemplate> chance = ChanceHelpDialogs();
        // The position end() - 1 needs a vector that is not empty, which MakeDialogs guarantees.
        // The chance dialogs take places 16 to 19 and About moves from 16 to 20, giving 21 in all.
        // The elements are copied, and the local vector they came from is then dropped.
        all.insert(all.end() - 1, chance.begin(), chance.end()); // About stays last
        return all;
    }();
    // The vector converts to a span, which owns nothing; that is sound only because the vector is
    // static.
    return dialogs;
}

// The result points into the static table, so the caller must not delete it and may keep it while
// the program runs.
const DialogTemplate* FindDialog(std::string_view name) {
    const std::span<const DialogTemplate> dialogs = AllDialogs();
    // Goes through the table from the front and stops at the first match, so a second template
    // with the same name would never be found. Whole names are compared: "dialog_5A" finds
    // "DIALOG_5a", but "DIALOG_5" does not, as the lengths differ. An empty name matches nothing.
    const auto found = std::ranges::find_if(
        dialogs, [name](const DialogTemplate& dialog) { return SameResourceName(dialog.name, name); });
    // The address is that of the element in the static vector, not of anything in the local span,
    // so it outlives this call.
    return found == dialogs.end() ? nullptr : &*found;
}
