// The shared command table and the WindowState machine, driven as a user drives them: through scripts of
// clicks and menu choices on the headless face.

#include "CommandNumbers.h"
#include "ShellScript.h"
#include "TAnalyzerApp.h"
#include "TAnalyzerWindow.h"
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

// A run on the stand-in windows, with the calendar redraws its date windows made.
struct TestRun : ScriptOutcome {
    int calendarRedraws = 0;
};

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
    EXPECT_EQ(s.selections.WindowState, 0);
    EXPECT_EQ(s.selections.TestedNumber, 1);
    EXPECT_EQ(s.front, "Tarnovelshire 'Pelk' Lottery Analyzer");
    EXPECT_TRUE(s.mainMenuEnabled);
    EXPECT_EQ(s.json, "{\"window_state\":0,\"tested_number\":1,\"draws_to_test\":1,\"selected_draw\":0,"
                      "\"selected_recent\":208,\"draw_count\":618,\"front\":\"Tarnovelshire 'Pelk' Lottery "
                      "Analyzer\",\"dialog\":null,\"random_set\":" +
                          s.json.substr(s.json.find("\"random_set\":") + 13));
}

// Each case: a script, then the state its last `state` line must show.
struct StateCase {
    const char* name;
    const char* script;
    int windowState;
    int testedNumber;
    int drawsToTest;
    bool mainMenuEnabled;
    const char* front;
};

TEST(CommandTable, TransitionsAndSelections) {
    const StateCase cases[] = {
        {"frequency opens", "button 1000\n", 1, 1, 1, false, "Frequency Analyzer"},
        {"draws buttons", "button 1000\nbutton 720\n", 1, 1, 4, false, "Frequency Analyzer"},
        {"exit returns", "button 1000\nbutton 721\nbutton 1013\n", 0, 1, 5, true,
         "Tarnovelshire 'Pelk' Lottery Analyzer"},
        {"reopening resets the draws", "button 1000\nbutton 721\nbutton 1013\nbutton 1000\n", 1, 1, 1, false,
         "Frequency Analyzer"},
        {"number down wraps", "button 1001\nbutton 1015\n", 2, 35, 1, false, "Number Test"},
        {"number up wraps", "button 1001\nbutton 1015\nbutton 1016\nbutton 1016\n", 2, 2, 1, false,
         "Number Test"},
        {"number menu", "button 1001\nmenu 617\n", 2, 17, 1, false, "Number Test"},
        {"number kept across windows", "button 1001\nmenu 607\nbutton 1013\nbutton 1008\n", 9, 7, 1, false,
         "Number Test"},
        {"draws to test menu", "button 1008\nmenu 106\n", 9, 1, 6, false, "Number Test"},
        {"help leaves everything", "button 1000\nbutton 719\nmenu 109\nbutton 1\n", 1, 1, 3, false,
         "Frequency Analyzer"},
        {"view opens over its date window", "button 1004\nbutton 1020\n", 11, 1, 1, false, "View Test"},
        {"view exit returns to the date window", "button 1004\nbutton 1020\nbutton 1017\n", 5, 1, 1, false,
         "Date Test"},
        {"date window exit after its view", "button 1004\nbutton 1020\nbutton 1017\nbutton 1013\n", 0, 1, 1,
         true, "Tarnovelshire 'Pelk' Lottery Analyzer"},
        {"entry view returns to state 7", "button 1006\nbutton 1020\nbutton 1017\n", 7, 1, 1, false,
         "Date Test"},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOutcome run = RunScript(std::string(c.script) + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_FALSE(run.states.empty());
        const StateProbe& s = run.states.back();
        EXPECT_EQ(s.selections.WindowState, c.windowState);
        EXPECT_EQ(s.selections.TestedNumber, c.testedNumber);
        EXPECT_EQ(s.selections.DrawsToTest, c.drawsToTest);
        EXPECT_EQ(s.mainMenuEnabled, c.mainMenuEnabled);
        EXPECT_EQ(s.front, c.front);
        EXPECT_FALSE(s.dialog);
    }
}

// The analysis window is dragged down by its caption to uncover the main window's buttons, which are then
// clicked on the screen: none of them may act while the window is open.
TEST(CommandTable, MainWindowButtonsDoNothingWhileAWindowIsOpen) {
    ScriptOutcome run =
        RunScript("button 1000\n"
                  "drag 320 10 320 400\n"
                  "drag 125 316 125 316\n" // "Frequency Analyses"
                  "drag 320 330 320 330\n" // "Exit Program"
                  "drag 145 351 145 351\n" // "Regression Analyses"
                  "state\n"
                  "drag 320 395 320 5\n"
                  "button 1013\n"
                  "drag 125 316 125 316\n" // the same click opens the window once it is closed
                  "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[1].selections.WindowState, 1);
    EXPECT_EQ(run.states[0].selections.WindowState, 1);
    EXPECT_EQ(run.states[0].front, "Frequency Analyzer");
}

TEST(CommandTable, GrayedAndMissingMenuItemsStopTheScript) {
    ScriptOutcome grayed = RunScript("button 1004\nbutton 1020\nbutton 1017\nbutton 1020\nmenu 301\n");
    EXPECT_EQ(grayed.status, 1);
    EXPECT_NE(grayed.errors.find("script:5:"), std::string::npos) << grayed.errors;

    ScriptOutcome missing = RunScript("button 1000\nmenu 12\n");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.errors.find("script:2:"), std::string::npos) << missing.errors;
}

TEST(CommandTable, DialogsOpenOverTheWindowWhoseMenuWasUsed) {
    ScriptOutcome run =
        RunScript("menu 12\nstate\nbutton 1\nmenu 112\nstate\nkey Escape\nbutton 1000\nmenu 109\n"
                  "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0].dialog, "About ");
    EXPECT_EQ(run.states[1].dialog, "'OVERDUE' Chart Analyses Help");
    EXPECT_EQ(run.states[2].dialog, "Frequency Analyses Help");
    EXPECT_EQ(run.states[2].front, "Frequency Analyzer");
}

struct NavigationCase {
    const char* name;
    const char* script;
    int selectedDraw;
    int selectedRecent;
};

TEST(CommandTable, NavigationRedrawsTheCalendarAtOnce) {
    const NavigationCase cases[] = {
        {"back at the first draw stays", "button 1004\nbutton 1021\n", 0, 208},
        {"ahead one", "button 1004\nbutton 1022\n", 1, 208},
        {"eight ahead", "button 1004\nbutton 1024\n", 8, 208},
        {"eight back to the start", "button 1004\nbutton 1024\nbutton 1022\nbutton 1023\n", 1, 208},
        {"last", "button 1004\nbutton 1026\n", 617, 208},
        {"ahead at the last stays", "button 1004\nbutton 1026\nbutton 1022\n", 617, 208},
        {"eight ahead stops at the last", "button 1004\nbutton 1026\nbutton 1021\nbutton 1024\n", 617, 208},
        {"forward 1000", "button 1004\nmenu 404\n", 617, 208},
        {"forward 500 then back 200", "button 1004\nmenu 403\nmenu 302\n", 300, 208},
        {"back 1000", "button 1004\nmenu 403\nmenu 304\n", 0, 208},
        {"first", "button 1004\nmenu 403\nbutton 1025\n", 0, 208},
        {"entry: ahead to the next draw", "button 1006\nbutton 1022\n", 618, 209},
        {"entry: no further than the next draw", "button 1006\nbutton 1022\nbutton 1022\n", 618, 209},
        {"entry: eight back", "button 1006\nbutton 1023\n", 609, 200},
        {"entry: eight ahead from 200 to 208", "button 1006\nbutton 1023\nbutton 1024\n", 617, 208},
        {"entry: eight ahead from 201 to 209", "button 1006\nbutton 1023\nbutton 1022\nbutton 1024\n", 618,
         209},
        {"entry: last", "button 1006\nbutton 1022\nbutton 1026\n", 617, 208},
    };
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run = RunScript(std::string(c.script) + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const StateProbe& s = run.states.back();
        EXPECT_EQ(s.selections.SelectedDraw, c.selectedDraw);
        EXPECT_EQ(s.selections.SelectedRecent, c.selectedRecent);
        int steps = 0;
        for (const char* p = c.script; *p; ++p)
            steps += std::string_view(p).starts_with("button 102") ||
                     std::string_view(p).starts_with("menu 30") || std::string_view(p).starts_with("menu 40");
        EXPECT_EQ(run.calendarRedraws, steps);
    }
}

TEST(CommandTable, EntryWindowStepsBackToTheOldestRecentDraw) {
    std::string script = "button 1006\n";
    for (int i = 0; i < 26; ++i)
        script += "button 1023\n";
    ScriptOutcome run =
        RunScript(script + "state\nbutton 1022\nbutton 1022\nbutton 1022\nbutton 1022\nbutton 1023\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.states[0].selections.SelectedRecent, 1);
    EXPECT_EQ(run.states[0].selections.SelectedDraw, 410);
    EXPECT_EQ(run.states[1].selections.SelectedRecent, 1);
}

// The view is dragged down by its caption to uncover the date window's buttons, which are then clicked
// on the screen: neither its steps nor its Exit may act under the view.
TEST(CommandTable, DateWindowIgnoresItsButtonsWhileItsViewIsOpen) {
    TestRun run = RunScript("button 1004\nbutton 1020\n"
                            "drag 320 10 320 479\n"
                            "drag 80 370 80 370\n"   // "1 Draw Back"
                            "drag 230 370 230 370\n" // "1 Draw Ahead"
                            "drag 470 440 470 440\n" // "Exit"
                            "state\n"
                            "drag 320 475 320 6\n"
                            "button 1017\n"
                            "drag 230 370 230 370\n" // the same click acts once the view is gone
                            "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.calendarRedraws, 1);
    EXPECT_EQ(run.states[1].selections.SelectedDraw, 1);
    EXPECT_EQ(run.states[0].selections.WindowState, 11);
    EXPECT_EQ(run.states[0].selections.SelectedDraw, 0);
    EXPECT_EQ(run.states[0].front, "View Test");
}

} // namespace
