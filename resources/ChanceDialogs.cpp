/*
 * Builds the four help dialogs of the chance windows, whose layout is computed from their text
 * instead of being set by hand. ChanceHelpDialogs hands a name, a caption and a list of paragraphs
 * to ChanceHelp, which measures each paragraph with the system font, stacks the texts downwards
 * and derives the dialog's height from where the stack ends. The measuring happens whenever
 * ChanceHelpDialogs runs, so platform::Font::system() has to be usable by then. Nothing is kept
 * between calls: AllDialogs merges the returned vector with the other dialogs and keeps the
 * result.
 */
#include "resources/ChanceDialogs.h"

#include "platform/Font.h"

#include <string>
#include <utility>

using platform::DialogItemKind;
using platform::DialogItemTemplate;
using platform::DialogTemplate;

namespace {

// Positions and sizes are in dialog units. This margin stands on both sides of the text, so it
// counts twice in the dialog's width.
constexpr int Left = 6;
// At two pixels to the unit these are the 576 pixels at which the paragraphs are wrapped; the two
// must change together, or the line counts no longer fit the boxes.
constexpr int Width = 288;

// Paragraphs one below the other, each as many lines of the system font (8 units) as it wraps into, 3 units
// apart, and the OK button centred below: the dialog as tall as they make it, centred across the screen.
DialogTemplate ChanceHelp(std::string name, std::string caption, std::vector<std::string> paragraphs) {
    std::vector<DialogItemTemplate> items;
    // The top of the next item. For paragraphs of 2 and 3 lines it runs 4, 23, 50; the button then
    // stands at 52 and the dialog is 74 units tall.
    int y = 4;
    // Taken by reference because each string is moved out below; the vector is this function's own
    // copy.
    for (std::string& text : paragraphs) {
        // Must come before the move in the next statement, after which the string can no longer be
        // relied on to hold its text.
        const int lines = static_cast<int>(platform::Font::system().wrap(text, 2 * Width).size());
        items.push_back({DialogItemKind::StaticText, -1, std::move(text), Left, y, Width, 8 * lines});
        y += 8 * lines + 3;
    }
    // This makes 300 units, so the button starts at (300 - 40) / 2 = 130 and the dialog at (320 -
    // 300) / 2 = 10.
    const int width = Width + 2 * Left;
    items.push_back({DialogItemKind::PushButton, 1, "OK", (width - 40) / 2, y + 2, 40, 18});
    // The 24 units are the 2 above the button, its height of 18 and 4 left free below it.
    return {std::move(name), std::move(caption), (320 - width) / 2, 14, width, y + 24, std::move(items)};
}

} // namespace

// The names are the keys that FindDialog searches for, and they must agree with HelpDialogTable,
// which gives them to commands 119, 120, 121 and 24.
std::vector<DialogTemplate> ChanceHelpDialogs() {
    // The figures in the texts are typed in, not computed, so they have to be kept in step by
    // hand. For example, 5/7 is five picks times the chance 5/35 that each is drawn, and one time
    // in four is 1 - 0.95^6, about 0.26, if the six pickers were independent.
    return {
        ChanceHelp("DIALOG_C", "Check Numbers Help",
                   {
                       "See how five numbers of your choice would have matched every draw. Click a number, "
                       "or type it and press Enter, to choose it or take it back. The window starts with "
                       "the numbers of the Random Generator.",
                       "Once five are chosen, the table gives for 0 to 5 matched numbers the draws that had "
                       "them, the draws that fair draws give on average (Expected), the range that fair "
                       "draws give 19 times in 20, and how rare such a draw is: one draw in so many.",
                       "Each bar is the draws of one row; the dark cyan box marks its range and the red "
                       "line the expected draws. Each row has a scale of its own.",
                       "Every set of five numbers has exactly these odds in every draw, so what a ticket "
                       "matched before says nothing about the next draw.",
                   }),
        ChanceHelp("DIALOG_P", "Picks Against Chance Help",
                   {
                       "Six ways of picking five numbers are tested on every draw from the 209th on, each "
                       "picking from the draws before it alone: hot (drawn most in the last 208 draws), "
                       "cold (drawn least), overdue (rated highest by the 'OVERDUE' Chart), gap (not drawn "
                       "for longest), rising (the steepest rising lines of the Regression Analyzer) and "
                       "repeat (the numbers of the latest draw).",
                       "Each bar is one picker's matches per draw, all on one scale from 0. The red line "
                       "is what chance gives any ticket, 5/7 a draw; between the dark cyan lines lie 95 of "
                       "100 results of fair draws.",
                       "p is the chance that fair draws give at least as many matches. With six pickers "
                       "one p below 0.05 turns up about one time in four by chance alone, so only a p below "
                       "0.05/6 = 0.0083 would be worth a second look.",
                   }),
        ChanceHelp("DIALOG_W", "Wheel Numbers Help",
                   {
                       "A wheel is a set of tickets over a pool of your numbers that keeps a promise, T if "
                       "M: whenever at least M of the pool's numbers are among the five drawn, at least one "
                       "ticket holds at least T of the drawn ones.",
                       "Pick 6 to 20 numbers: click them, or type a number and press Enter; again to take "
                       "one back. Choose the promise with its button, then press Make Wheel; the search "
                       "takes up to about five seconds, and the wheel is checked against every set of M "
                       "numbers of the pool.",
                       "The window shows the tickets (Tickets Up and Tickets Down, or Page Up and Page "
                       "Down, move through them), their number against the fewest that any wheel could "
                       "have, and how rarely the promise applies: a fair draw holds M of the pool only one "
                       "draw in so many.",
                       "A wheel does not change any ticket's chance: each ticket still matches 5/7 of a "
                       "number a draw on average, as any five numbers do. It only arranges which tickets "
                       "share the matches.",
                       "On the command line, pelk-analyzer --wheel 3,7,12,18,25,31 --guarantee 2if2 prints "
                       "the same wheel.",
                   }),
        ChanceHelp("DIALOG_CH", "Chance Help",
                   {
                       "Draws are random: tall bars, rising lines and long waits come from chance alone, "
                       "and nothing in this program predicts the next draw. The Chance menu shows how much "
                       "chance makes:",
                       "Check Numbers: how five numbers of your choice would have matched every draw, "
                       "against the odds of a fair draw.",
                       "Picks Against Chance: six ways of picking numbers, each tested on every draw with "
                       "only the draws before it, against chance.",
                       "Wheel Numbers: tickets over a pool of your numbers that keep a promise when enough "
                       "of the pool is drawn, and how rarely that is.",
                       "Chance Band, or the key C in the Frequency and Conjunction Analyzers and the "
                       "Frequency Chart: two dark cyan lines mark the counts that fair draws give 19 times "
                       "in 20. A check mark shows that it is on.",
                       "F12 saves a picture of the front window in your pictures folder.",
                       "On the command line, pelk-analyzer --stats tells what chance alone would show in "
                       "the draws, --check 3,7,12,25,31 checks a ticket, --backtest tests the six pickers "
                       "and --wheel makes a wheel; --json gives any of them as JSON.",
                   }),
    };
}
