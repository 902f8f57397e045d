// The windows of the main menu's Chance pop-up: Check Numbers and Picks Against Chance open and close as the
// analysis windows do, the numbers are chosen by click and by keyboard, the Chance Band item is the key C's
// switch with its check mark, and Chance Help opens its dialog.

#include "app/ShellScript.h"
#include "shell/WindowStates.h"
#include "support/FileText.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

// The key and both brackets take part in the match, so the list must be complete: "6,14" does not
// match a ticket of 6,14,16. The numbers go in ascending order with commas and no spaces, and no
// numbers at all gives the empty list.
std::string TicketJson(const std::string& numbers) {
    return "\"ticket\":[" + numbers + "]";
}

// A plain text search of the state's JSON, not a parse, so a part must be spelled exactly as the
// state writes it, quotes and spacing included.
bool Has(const StateProbe& state, const std::string& part) {
    return state.json.find(part) != std::string::npos;
}

TEST(ChanceWindows, CheckNumbersOpensOnTheRandomSetAndExitReturnsToTheMainWindow) {
    // At 12:00:00.00 the random set is 16 33 14 29 6.
    ScriptOutcome run =
        RunShellScript("state\n" + Menu(cm_CheckNumbers) + "state\n" + Button(id_Exit) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The checks below index the states, so a run that gave too few must end the test here.
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_TRUE(Has(run.states[0], TicketJson(""))) << run.states[0].json;
    EXPECT_TRUE(run.states[0].mainMenuEnabled);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_CheckNumbers);
    EXPECT_EQ(run.states[1].front, "Check Numbers");
    // The ticket is listed in ascending order, not in the order in which the set was drawn.
    EXPECT_TRUE(Has(run.states[1], TicketJson("6,14,16,29,33"))) << run.states[1].json;
    EXPECT_FALSE(run.states[1].mainMenuEnabled);
    EXPECT_EQ(run.states[2].selections.WindowState, ws_Main);
    // The ticket goes with its window: after Exit the state lists no numbers again.
    EXPECT_TRUE(Has(run.states[2], TicketJson(""))) << run.states[2].json;
    EXPECT_TRUE(run.states[2].mainMenuEnabled);
}

TEST(ChanceWindows, NumbersAreChosenByClickOrByTypingAtMostFive) {
    // Each case opens the window in a run of its own, so it starts from the ticket 6,14,16,29,33
    // and sees no picks of another case.
    const std::string open = Menu(cm_CheckNumbers);
    struct Case {
        const char* what;
        std::string steps;
        const char* ticket;
    };
    // In the long typed case 3 waits until Enter ends it, 1 and 7 make 17, 9 counts at once
    // because no number up to 35 starts with it, and 2 and 5 make 25. In the last case 6 is taken
    // back at once, then 1 and 4 take back 14, which leaves 16,29,33.
    const Case cases[] = {
        {"a chosen number clicked is taken back", GridPick(14), "6,16,29,33"},
        {"a sixth number is not taken", GridPick(1), "6,14,16,29,33"},
        {"taken back, then another", GridPick(14) + GridPick(35), "6,16,29,33,35"},
        {"a click beside the grid chooses nothing", Click(400, 200) + Click(5, 5), "6,14,16,29,33"},
        {"cleared", Button(id_ClearNumbers), ""},
        {"typed: one digit and Enter, two digits, a digit above 3",
         Button(id_ClearNumbers) + Key("3") + Key("Return") + Key("1") + Key("7") + Key("9") + Key("2") +
             Key("5"),
         "3,9,17,25"},
        {"typed again takes it back", Key("6") + Key("1") + Key("4"), "16,29,33"},
    };
    for (const Case& c : cases) {
        ScriptOutcome run = RunShellScript(open + c.steps + "state\n");
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
        EXPECT_TRUE(Has(run.states.at(0), TicketJson(c.ticket))) << c.what << ": " << run.states[0].json;
    }
}

TEST(ChanceWindows, PicksAgainstChanceOpensAndExits) {
    // The help dialog lies over the window until its OK, which therefore comes before Exit.
    ScriptOutcome run = RunShellScript(Menu(cm_PicksAgainstChance) + "state\n" + Menu(cm_HelpPicks) +
                                       "state\n" + Button(platform::ButtonOk) + Button(id_Exit) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0].selections.WindowState, ws_PicksAgainstChance);
    EXPECT_EQ(run.states[0].front, "Picks Against Chance");
    EXPECT_FALSE(run.states[0].mainMenuEnabled);
    EXPECT_EQ(run.states[1].dialog, "Picks Against Chance Help");
    EXPECT_EQ(run.states[2].selections.WindowState, ws_Main);
    EXPECT_TRUE(run.states[2].mainMenuEnabled);
}

// A history of 208 draws leaves the pickers no draw to test, and a ticket 208 draws to check.
TEST(ChanceWindows, BothWindowsOnAHistoryOfNoDrawToTest) {
    const test_support::TempFolder folder("pelk-chance-windows");
    std::string history;
    std::istringstream builtIn(
        test_support::read_file(std::filesystem::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv"));
    std::string line;
    // 209 lines are the header and 208 draws. getline drops the line end, so it is put back.
    for (int i = 0; i < 209 && std::getline(builtIn, line); ++i)
        history += line + "\n";
    test_support::write_file(folder / "draws.csv", history);
    ScriptOutcome run = RunShellScript(Menu(cm_PicksAgainstChance) + "state\n" + Button(id_Exit) +
                                           Menu(cm_CheckNumbers) + "state\n",
                                       {}, folder / "draws.csv");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    // The built-in history has 618 draws, so this count shows that the run read the shortened
    // file.
    EXPECT_TRUE(Has(run.states[0], R"("draw_count":208)")) << run.states[0].json;
    EXPECT_EQ(run.states[0].selections.WindowState, ws_PicksAgainstChance);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_CheckNumbers);
}

TEST(ChanceWindows, TheChanceBandItemIsTheKeyCsSwitchAndShowsWhetherItIsOn) {
    ScriptOutcome run =
        RunShellScript("state\n" + Menu(cm_ChanceBand) + "state\n" + Button(id_Frequency) + Key("C") +
                       "state\n" + Button(id_Exit) + Menu(cm_ChanceBand) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    // Off at the start, on by the menu item, off by C in the frequency window, on by the item
    // again. The second switch only gives off if the window took over what the main window's menu
    // had set.
    const bool on[] = {false, true, false, true};
    for (std::size_t i = 0; i < 4; ++i) {
        // The check mark and the reported setting are compared separately, so neither can change
        // without the other.
        EXPECT_EQ(run.states[i].chanceBandChecked, on[i]) << i;
        EXPECT_TRUE(Has(run.states[i], on[i] ? R"("chance_band":true)" : R"("chance_band":false)"))
            << run.states[i].json;
    }
}

TEST(ChanceWindows, ChanceHelpAndTheWindowsHelp) {
    struct Case {
        std::string steps;
        const char* dialog;
    };
    const Case cases[] = {
        {Menu(cm_ChanceHelp), "Chance Help"},
        {Menu(cm_CheckNumbers) + Menu(cm_HelpCheckNumbers), "Check Numbers Help"},
    };
    for (const Case& c : cases) {
        ScriptOutcome run = RunShellScript(c.steps + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.states.at(0).dialog, c.dialog);
    }
    // The pop-up's items are grayed with About and Help while a window is open.
    ScriptOutcome grayed = RunShellScript(Button(id_Random) + "menu 22\n");
    // Status 1 means that the script was stopped at a step it could not carry out, here the choice
    // of a grayed item.
    EXPECT_EQ(grayed.status, 1);
}

} // namespace
