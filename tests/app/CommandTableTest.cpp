// The shared command table and the WindowState machine, driven as a user drives them: through scripts of
// clicks and menu choices on the headless face.

#include "app/ShellScript.h"
#include "app/TestWindows.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"
#include "shell/TAnalyzerWindow.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A run on the stand-in windows, with the calendar redraws its date windows made.
struct TestRun : ScriptOutcome {
    // The date windows add to this while the script runs; it stays 0 in a run that takes no step
    // in a date window.
    int calendarRedraws = 0;
};

// The counter must exist before the script starts, since the registered windows are handed this
// very variable. The outcome is then assigned to the base part alone, which leaves the count made
// during the run as it is; assigning a whole TestRun would overwrite it.
TestRun RunScript(const std::string& script) {
    TestRun run;
    static_cast<ScriptOutcome&>(run) =
        RunShellScript(script, [&](TAnalyzerApp& app) { RegisterTestWindows(app, run.calendarRedraws); });
    return run;
}

TEST(CommandTable, MainWindowStartsIdle) {
    ScriptOutcome run = RunScript("state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    const StateProbe& s = run.states[0];
    EXPECT_EQ(s.selections.WindowState, ws_Main);
    EXPECT_EQ(s.selections.TestedNumber, 1);
    EXPECT_EQ(s.front, "Tarnovelshire 'Pelk' Lottery Analyzer");
    EXPECT_TRUE(s.mainMenuEnabled);
    // The text up to the random_set key is compared literally, while what follows the key is
    // copied from the state itself and so is not checked. The 13 is the length of the key with its
    // quotes and colon. Were the key missing, the expected text would still contain it and the
    // comparison would fail.
    EXPECT_EQ(s.json, "{\"window_state\":0,\"tested_number\":1,\"draws_to_test\":1,\"selected_draw\":0,"
                      "\"selected_recent\":208,\"draw_count\":618,\"front\":\"Tarnovelshire 'Pelk' Lottery "
                      "Analyzer\",\"dialog\":null,\"random_set\":" +
                          s.json.substr(s.json.find("\"random_set\":") + 13));
}

// Each case: a script, then the state its last `state` line must show.
struct StateCase {
    const char* name;
    std::string script;
    WindowStateValue windowState;
    // A number from 1 to 35; a step past either end comes round to the other.
    int testedNumber;
    // The position of the choice, not a number of draws: the button for 52 draws gives 3, the one
    // for 26 gives 4 and the one for 13 gives 5.
    int drawsToTest;
    // In the cases below this is true just where windowState is ws_Main.
    bool mainMenuEnabled;
    const char* front;
};

TEST(CommandTable, TransitionsAndSelections) {
    // The tested number and the draws to test live on differently. Number 7 chosen in one window
    // is still the number in the next, while a choice of 13 draws survives Exit as 5 but goes back
    // to 1 when the window opens again. For the wrap, 1 down gives 35, and two steps up from there
    // give 1 and then 2. A view has a state of its own, ws_FrequencyChart, apart from the
    // ws_ChartDate of the date window under it.
    const StateCase cases[] = {
        {"frequency opens", Button(id_Frequency), ws_Frequency, 1, 1, false, "Frequency Analyzer"},
        {"draws buttons", Button(id_Frequency) + Button(id_Draws26), ws_Frequency, 1, 4, false,
         "Frequency Analyzer"},
        {"exit returns", Button(id_Frequency) + Button(id_Draws13) + Button(id_Exit), ws_Main, 1, 5, true,
         "Tarnovelshire 'Pelk' Lottery Analyzer"},
        {"reopening resets the draws",
         Button(id_Frequency) + Button(id_Draws13) + Button(id_Exit) + Button(id_Frequency), ws_Frequency, 1,
         1, false, "Frequency Analyzer"},
        {"number down wraps", Button(id_Regression) + Button(id_NumberDown), ws_Regression, 35, 1, false,
         "Number Test"},
        {"number up wraps",
         Button(id_Regression) + Button(id_NumberDown) + Button(id_NumberUp) + Button(id_NumberUp),
         ws_Regression, 2, 1, false, "Number Test"},
        {"number menu", Button(id_Regression) + Menu(cm_Number1 + 16), ws_Regression, 17, 1, false,
         "Number Test"},
        {"number kept across windows",
         Button(id_Regression) + Menu(cm_Number1 + 6) + Button(id_Exit) + Button(id_Skipping), ws_Skipping, 7,
         1, false, "Number Test"},
        {"draws to test menu", Button(id_Skipping) + Menu(cm_SinceFirst), ws_Skipping, 1, 6, false,
         "Number Test"},
        {"help leaves everything",
         Button(id_Frequency) + Button(id_Draws52) + Menu(cm_HelpFrequency) + Button(platform::ButtonOk),
         ws_Frequency, 1, 3, false, "Frequency Analyzer"},
        {"view opens over its date window", Button(id_FrequencyChart) + Button(id_View), ws_FrequencyChart, 1,
         1, false, "View Test"},
        {"view exit returns to the date window",
         Button(id_FrequencyChart) + Button(id_View) + Button(id_ExitView), ws_ChartDate, 1, 1, false,
         "Date Test"},
        {"date window exit after its view",
         Button(id_FrequencyChart) + Button(id_View) + Button(id_ExitView) + Button(id_Exit), ws_Main, 1, 1,
         true, "Tarnovelshire 'Pelk' Lottery Analyzer"},
        {"entry view returns to the entry date window",
         Button(id_EnterData) + Button(id_View) + Button(id_ExitView), ws_EntryDate, 1, 1, false,
         "Date Test"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOutcome run = RunScript(c.script + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_FALSE(run.states.empty());
        // A case is judged by its last state only, after all its steps.
        const StateProbe& s = run.states.back();
        EXPECT_EQ(s.selections.WindowState, c.windowState);
        EXPECT_EQ(s.selections.TestedNumber, c.testedNumber);
        EXPECT_EQ(s.selections.DrawsToTest, c.drawsToTest);
        EXPECT_EQ(s.mainMenuEnabled, c.mainMenuEnabled);
        EXPECT_EQ(s.front, c.front);
        // No case may end with a dialog open, which for the help case means that OK really closed
        // it.
        EXPECT_FALSE(s.dialog);
    }
}

// The analysis window is dragged down by its caption to uncover the main window's buttons, which are then
// clicked on the screen: none of them may act while the window is open.
TEST(CommandTable, MainWindowButtonsDoNothingWhileAWindowIsOpen) {
    // These are places on the screen, not button numbers, so each click goes to whatever lies
    // there. The drag moves the window down by 390 rows, from 10 to 400, and the later one from
    // 395 to 5 moves it back by as many.
    const std::string frequencyAnalyses = ClickOnScreen(125, 316);
    const std::string exitProgram = ClickOnScreen(320, 330);
    const std::string regressionAnalyses = ClickOnScreen(145, 351);
    // The same click on "Frequency Analyses" opens the window once it is closed.
    ScriptOutcome run = RunScript(Button(id_Frequency) + "drag 320 10 320 400\n" + frequencyAnalyses +
                                  exitProgram + regressionAnalyses + "state\n" + "drag 320 395 320 5\n" +
                                  Button(id_Exit) + frequencyAnalyses + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    // This proves the aim of the click: it opens the window from here, so the earlier click did
    // nothing because the button was held, not because it missed.
    EXPECT_EQ(run.states[1].selections.WindowState, ws_Frequency);
    EXPECT_EQ(run.states[0].selections.WindowState, ws_Frequency);
    EXPECT_EQ(run.states[0].front, "Frequency Analyzer");
}

TEST(CommandTable, GrayedAndMissingMenuItemsStopTheScript) {
    // The view is opened a second time before the menu is tried, so the date window's items must
    // be grayed again after they were once released.
    ScriptOutcome grayed = RunScript(Button(id_FrequencyChart) + Button(id_View) + Button(id_ExitView) +
                                     Button(id_View) + Menu(cm_Back100));
    EXPECT_EQ(grayed.status, 1);
    // Each step is one script line, so the error must name the fifth, the menu choice, and not one
    // of the four button steps before it.
    EXPECT_NE(grayed.errors.find("script:5:"), std::string::npos) << grayed.errors;

    // The frequency window's own menu has no such item, so the script stops at its second line.
    ScriptOutcome missing = RunScript(Button(id_Frequency) + Menu(cm_About));
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("script:2:"), std::string::npos) << missing.errors;
}

TEST(CommandTable, DialogsOpenOverTheWindowWhoseMenuWasUsed) {
    // Each dialog is closed before the next step, the first by OK and the second by Escape, so
    // both ways of answering are covered. The last one stays open for its state.
    ScriptOutcome run =
        RunScript(Menu(cm_About) + "state\n" + Button(platform::ButtonOk) + Menu(cm_HelpOverdue) +
                  "state\nkey Escape\n" + Button(id_Frequency) + Menu(cm_HelpFrequency) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    // The title ends in a space, which is part of the comparison.
    EXPECT_EQ(run.states[0].dialog, "About ");
    EXPECT_EQ(run.states[1].dialog, "'OVERDUE' Chart Analyses Help");
    EXPECT_EQ(run.states[2].dialog, "Frequency Analyses Help");
    EXPECT_EQ(run.states[2].front, "Frequency Analyzer");
}

// Steps in a date window, each of which redraws its calendar at once.
struct NavigationCase {
    const char* name;
    int dateWindow; // the main window's button that opens it
    // One script line for each step, since the line ends are counted to get the expected redraws.
    std::string steps;
    // Counted from 0: the 618 draws are 0 to 617, and 618 stands for the next draw, which can be
    // selected only in the entry window.
    int selectedDraw;
    // Counted from 1 within the last 208 draws, with 209 for the next draw. The steps in the
    // chart's date window leave it at 208.
    int selectedRecent;
};

TEST(CommandTable, NavigationRedrawsTheCalendarAtOnce) {
    // In the entry window both selections move together, the draw being the recent one plus 409:
    // 200 goes with 609, 208 with 617 and 209 with 618. Steps stop at the ends instead of
    // wrapping: 500 ahead and 200 back give 300, but 1000 ahead gives 617. The last draw is the
    // latest one stored, so from 209 that button goes back to 208.
    const NavigationCase cases[] = {
        {"back at the first draw stays", id_FrequencyChart, Button(id_BackOne), 0, 208},
        {"ahead one", id_FrequencyChart, Button(id_AheadOne), 1, 208},
        {"eight ahead", id_FrequencyChart, Button(id_AheadEight), 8, 208},
        {"eight back to the start", id_FrequencyChart,
         Button(id_AheadEight) + Button(id_AheadOne) + Button(id_BackEight), 1, 208},
        {"last", id_FrequencyChart, Button(id_LastDraw), 617, 208},
        {"ahead at the last stays", id_FrequencyChart, Button(id_LastDraw) + Button(id_AheadOne), 617, 208},
        {"eight ahead stops at the last", id_FrequencyChart,
         Button(id_LastDraw) + Button(id_BackOne) + Button(id_AheadEight), 617, 208},
        {"forward 1000", id_FrequencyChart, Menu(cm_Forward1000), 617, 208},
        {"forward 500 then back 200", id_FrequencyChart, Menu(cm_Forward500) + Menu(cm_Back200), 300, 208},
        {"back 1000", id_FrequencyChart, Menu(cm_Forward500) + Menu(cm_Back1000), 0, 208},
        {"first", id_FrequencyChart, Menu(cm_Forward500) + Button(id_FirstDraw), 0, 208},
        {"entry: ahead to the next draw", id_EnterData, Button(id_AheadOne), 618, 209},
        {"entry: no further than the next draw", id_EnterData, Button(id_AheadOne) + Button(id_AheadOne), 618,
         209},
        {"entry: eight back", id_EnterData, Button(id_BackEight), 609, 200},
        {"entry: eight ahead from 200 to 208", id_EnterData, Button(id_BackEight) + Button(id_AheadEight),
         617, 208},
        {"entry: eight ahead from 201 to 209", id_EnterData,
         Button(id_BackEight) + Button(id_AheadOne) + Button(id_AheadEight), 618, 209},
        {"entry: last", id_EnterData, Button(id_AheadOne) + Button(id_LastDraw), 617, 208},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run = RunScript(Button(c.dateWindow) + c.steps + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const StateProbe& s = run.states.back();
        EXPECT_EQ(s.selections.SelectedDraw, c.selectedDraw);
        EXPECT_EQ(s.selections.SelectedRecent, c.selectedRecent);
        // A step that is held at an end redraws too: one step back at draw 0 still counts 1.
        // Opening the window adds nothing to the count.
        EXPECT_EQ(run.calendarRedraws, std::count(c.steps.begin(), c.steps.end(), '\n'));
    }
}

TEST(CommandTable, EntryWindowStepsBackToTheOldestRecentDraw) {
    // From 208, 25 steps of eight lead to 8, and the 26th would reach 0 but is held at 1. Four
    // single steps then lead to 5, from where eight back is held at 1 again, this time from a
    // start that is not a multiple of eight.
    ScriptOutcome run = RunScript(Button(id_EnterData) + Times(26, Button(id_BackEight)) + "state\n" +
                                  Times(4, Button(id_AheadOne)) + Button(id_BackEight) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.states[0].selections.SelectedRecent, 1);
    // The oldest of the last 208 draws among 618 is draw 410, counted from 0.
    EXPECT_EQ(run.states[0].selections.SelectedDraw, 410);
    EXPECT_EQ(run.states[1].selections.SelectedRecent, 1);
}

// The view is dragged down by its caption to uncover the date window's buttons, which are then clicked
// on the screen: neither its steps nor its Exit may act under the view.
TEST(CommandTable, DateWindowIgnoresItsButtonsWhileItsViewIsOpen) {
    // Screen places of the date window's buttons, which are bare only while the view is dragged
    // down by 469 rows, from 10 to 479. The drag from 475 to 6 takes it back by the same distance.
    const std::string oneDrawBack = ClickOnScreen(80, 370);
    const std::string oneDrawAhead = ClickOnScreen(230, 370);
    const std::string exit = ClickOnScreen(470, 440);
    // The same click on "1 Draw Ahead" acts once the view is gone.
    TestRun run = RunScript(Button(id_FrequencyChart) + Button(id_View) + "drag 320 10 320 479\n" +
                            oneDrawBack + oneDrawAhead + exit + "state\n" + "drag 320 475 320 6\n" +
                            Button(id_ExitView) + oneDrawAhead + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    // The one redraw belongs to the click made after the view was closed. The count is needed
    // beside the selected draw, because a step back that did act at draw 0 would leave 0 and show
    // only as a redraw.
    EXPECT_EQ(run.calendarRedraws, 1);
    EXPECT_EQ(run.states[1].selections.SelectedDraw, 1);
    EXPECT_EQ(run.states[0].selections.WindowState, ws_FrequencyChart);
    EXPECT_EQ(run.states[0].selections.SelectedDraw, 0);
    EXPECT_EQ(run.states[0].front, "View Test");
}

} // namespace
