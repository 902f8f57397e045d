// The Wheel Numbers window of the Chance pop-up: it opens and closes as the analysis windows do, the pool is
// picked by click and by keyboard, the buttons that can do nothing are grayed, the wheel is the one --wheel
// prints, and `state` tells what the window works on.

#include "app/ShellScript.h"
#include "shell/WindowStates.h"
#include "support/ChildProcess.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::json;

// A missing key and a null value both come back as null here, so comparing with nullptr covers a
// state without a wheel in either form.
Json WheelOf(const StateProbe& state) {
    return Json::parse(state.json)["wheel"];
}

// The whole object is compared at once, so the pool must be given in the order the state lists it,
// ascending. A null size stands for a pool and guarantee with no wheel made yet.
Json Choice(std::vector<int> pool, int t, int m, Json size = nullptr) {
    return {{"pool", pool}, {"t", t}, {"m", m}, {"size", size}};
}

int GuaranteeButton(int t, int m) {
    // The rows must stand in the order of the button numbers, which run on from id_Guarantee2if2:
    // 3 if 3 is row 4, so its button is id_Guarantee2if2 + 4. A pair not in the table gives 0.
    const int order[][2] = {{2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 3}, {3, 4}, {3, 5}, {4, 4}, {4, 5}};
    for (int i = 0; i < 9; ++i)
        if (order[i][0] == t && order[i][1] == m)
            return id_Guarantee2if2 + i;
    return 0;
}

TEST(WheelWindow, OpensFromTheChanceMenuAndExitReturnsToTheMainWindow) {
    ScriptOutcome run =
        RunShellScript("state\n" + Menu(cm_WheelNumbers) + "state\n" + Button(id_Exit) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(WheelOf(run.states[0]), nullptr);
    EXPECT_TRUE(run.states[0].mainMenuEnabled);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_WheelNumbers);
    EXPECT_EQ(run.states[1].front, "Wheel Numbers");
    // The window opens with an empty pool, the guarantee 2 if 2 and no wheel.
    EXPECT_EQ(WheelOf(run.states[1]), Choice({}, 2, 2));
    EXPECT_FALSE(run.states[1].mainMenuEnabled);
    EXPECT_EQ(run.states[2].selections.WindowState, ws_Main);
    EXPECT_EQ(WheelOf(run.states[2]), nullptr);
    EXPECT_TRUE(run.states[2].mainMenuEnabled);
}

TEST(WheelWindow, ThePoolIsPickedByClickOrByTypingAtMostTwenty) {
    struct Case {
        const char* what;
        std::string steps;
        std::vector<int> pool;
    };
    const std::string twenty =
        GridPicks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    // Expected pools are ascending whatever the order of picking. In the typed case 3 waits for
    // Enter, 1 and 7 join into 17, and 9 goes in at once without Enter.
    const Case cases[] = {
        {"clicked, in any order", GridPicks({35, 1, 17}), {1, 17, 35}},
        {"a picked number clicked is taken back", GridPicks({35, 1, 17, 1}), {17, 35}},
        {"a 21st number is not taken", twenty + GridPick(35), {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                               11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"a click beside the grid picks nothing", Click(400, 200) + Click(5, 5) + Click(200, 40), {}},
        {"typed: a digit and Enter, two digits, a digit above 3",
         Key("3") + Key("Return") + Key("1") + Key("7") + Key("9"),
         {3, 9, 17}},
        {"cleared", GridPicks({4, 5}) + Button(id_ClearPool), {}},
    };
    for (const Case& c : cases) {
        ScriptOutcome run = RunShellScript(Menu(cm_WheelNumbers) + c.steps + "state\n");
        ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
        EXPECT_EQ(WheelOf(run.states.at(0)), Choice(c.pool, 2, 2)) << c.what;
    }
}

// A script's click on a grayed button stops it: the window gives the button nothing to do.
TEST(WheelWindow, ButtonsThatCanDoNothingAreGrayed) {
    struct Case {
        const char* what;
        std::string steps;
        int grayed; // the button the last step clicks; 0: none of them is grayed
    };
    const std::string five = GridPicks({1, 2, 3, 4, 5});
    // Make Wheel is refused with five numbers and accepted with six: the Tickets Up case gets past
    // it before being stopped. A guarantee needs as many numbers in the pool as its second figure,
    // so 4 if 5 is grayed with four and free with five. Make Wheel is grayed again once the wheel
    // for the current pool and guarantee exists.
    const Case cases[] = {
        {"Make Wheel with no pool", Button(id_MakeWheel), id_MakeWheel},
        {"Make Wheel with five numbers", five + Button(id_MakeWheel), id_MakeWheel},
        {"2 if 3 with two numbers", GridPicks({1, 2}) + Button(GuaranteeButton(2, 3)), GuaranteeButton(2, 3)},
        {"4 if 5 with four numbers", GridPicks({1, 2, 3, 4}) + Button(GuaranteeButton(4, 5)),
         GuaranteeButton(4, 5)},
        {"4 if 5 with five numbers", five + Button(GuaranteeButton(4, 5)), 0},
        {"Clear Pool with no pool", Button(id_ClearPool), id_ClearPool},
        {"Tickets Down before a wheel", Button(id_TicketsDown), id_TicketsDown},
        {"Make Wheel again", five + GridPick(6) + Button(id_MakeWheel) + Button(id_MakeWheel), id_MakeWheel},
        {"Tickets Up on the first page", five + GridPick(6) + Button(id_MakeWheel) + Button(id_TicketsUp),
         id_TicketsUp},
    };
    for (const Case& c : cases) {
        ScriptOutcome run = RunShellScript(Menu(cm_WheelNumbers) + c.steps + "state\n");
        if (c.grayed == 0) {
            EXPECT_EQ(run.status, 0) << c.what << ": " << run.errors;
            continue;
        }
        EXPECT_EQ(run.status, 1) << c.what;
        // The message must name the expected button, so a script that failed at another button or
        // for another reason does not pass.
        EXPECT_NE(run.errors.find("button " + std::to_string(c.grayed) + " is grayed"), std::string::npos)
            << c.what << ": " << run.errors;
    }
}

// The window's wheel is the one --wheel prints for the same pool and guarantee, and it goes when either
// changes.
TEST(WheelWindow, TheWheelIsTheCommandsAndGoesWithItsPoolAndGuarantee) {
    const std::vector<int> ten = {3, 7, 9, 12, 15, 18, 21, 24, 30, 33};
    const std::vector<int> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const std::string pickTen = GridPicks({3, 7, 9, 12, 15, 18, 21, 24, 30, 33});
    const std::string pickEleven = GridPicks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // Runs the program's command line and takes the size from its JSON, to be compared with the
    // window's own.
    auto commandSize = [](const std::string& pool, const std::string& guarantee) {
        std::string out = test_support::output_of(std::string(PELK_ANALYZER) + " --wheel " + pool +
                                                  " --guarantee " + guarantee + " --json");
        return Json::parse(out)["size"];
    };
    // The second click on 35 takes it back out, which restores the ten numbers but not their
    // wheel. The pool is cleared before the eleven are picked because 3, 7 and 9 are in both
    // lists, and clicking them again would remove them.
    ScriptOutcome run = RunShellScript(
        Menu(cm_WheelNumbers) + pickTen + Button(id_MakeWheel) + "state\n" + GridPick(35) + "state\n" +
        GridPick(35) + Button(GuaranteeButton(3, 3)) + "state\n" + Button(id_ClearPool) + pickEleven +
        Button(GuaranteeButton(4, 4)) + Button(id_MakeWheel) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(WheelOf(run.states[0]), Choice(ten, 2, 2, commandSize("3,7,9,12,15,18,21,24,30,33", "2if2")));
    // Pinned as a number too, so the window and the command cannot pass by agreeing on a wrong
    // size.
    EXPECT_EQ(WheelOf(run.states[0])["size"], 6);
    std::vector<int> eleventh = ten;
    // 35 is above the other ten, so appending it keeps the list ascending as the state shows it.
    eleventh.push_back(35);
    EXPECT_EQ(WheelOf(run.states[1]), Choice(eleventh, 2, 2));
    EXPECT_EQ(WheelOf(run.states[2]), Choice(ten, 3, 3));
    EXPECT_EQ(WheelOf(run.states[3]), Choice(eleven, 4, 4, commandSize("1,2,3,4,5,6,7,8,9,10,11", "4if4")));
    EXPECT_EQ(WheelOf(run.states[3])["size"], 66);
}

// 66 tickets make three pages of 30: the buttons and Page Up and Page Down turn them, and stop at either end.
TEST(WheelWindow, PagesTurnByButtonsAndKeys) {
    const std::string wheel = Menu(cm_WheelNumbers) + GridPicks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) +
                              Button(GuaranteeButton(4, 4)) + Button(id_MakeWheel);
    // From page 1, two clicks reach page 3 and PageDown stays there; two PageUps return to page 1
    // and the third stays. One click then gives page 2 at `state`, the next gives page 3, and the
    // last finds the button grayed and stops the script.
    ScriptOutcome ends =
        RunShellScript(wheel + Button(id_TicketsDown) + Button(id_TicketsDown) + Key("PageDown") +
                       Key("PageUp") + Key("PageUp") + Key("PageUp") + Button(id_TicketsDown) + "state\n" +
                       Button(id_TicketsDown) + Button(id_TicketsDown));
    EXPECT_EQ(ends.status, 1);
    EXPECT_NE(ends.errors.find("button " + std::to_string(id_TicketsDown) + " is grayed"), std::string::npos)
        << ends.errors;
    // One recorded state shows that the script got past the first three clicks on Tickets Down and
    // was stopped only after `state`.
    ASSERT_EQ(ends.states.size(), 1u);
    EXPECT_EQ(WheelOf(ends.states[0])["size"], 66);
}

} // namespace
