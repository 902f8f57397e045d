// Clicks in the patterns window: which lines of the grid select which number, and that a click outside the
// grid's bands changes nothing, then or at a later repaint.

#include "app/ShellScript.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

namespace {

struct ClickCase {
    const char* name;
    std::string clicks; // after the window has opened and a click at y 180 has indicated 17
    int testedNumber;
};

TEST(PatternsWindow, ClicksSelectTheNumberOfTheirRow) {
    const ClickCase cases[] = {
        {"top line of the first band, above its marks", Click(300, 34), 1},
        {"above the first row's marks", Click(8, 36), 1},
        {"last line of the first band", Click(300, 42), 1},
        {"first line of the second band", Click(300, 43), 2},
        {"between two columns' marks", Click(10, 343), 35},
        {"last line of the last band", Click(629, 348), 35},
        {"above the grid", Click(300, 33), 17},
        {"below the grid", Click(300, 349), 17},
        {"above the grid, then covered by the help and repainted",
         Click(300, 33) + Menu(cm_HelpPatterns) + Button(platform::ButtonOk), 17},
        {"below the grid, then covered by the help and repainted",
         Click(300, 349) + Menu(cm_HelpPatterns) + Button(platform::ButtonOk), 17},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOutcome run =
            RunShellScript(Button(id_Patterns) + Click(100, 180) + "state\n" + c.clicks + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 2u);
        EXPECT_EQ(run.states[0].selections.TestedNumber, 17);
        const SharedSelections& after = run.states[1].selections;
        EXPECT_EQ(after.WindowState, ws_Patterns);
        EXPECT_EQ(after.TestedNumber, c.testedNumber);
    }
}

TEST(PatternsWindow, IndicatedNumberOutlivesTheWindow) {
    ScriptOutcome run = RunShellScript(Button(id_Patterns) + Click(100, 250) + Button(id_Exit) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0].selections.WindowState, ws_Main);
    EXPECT_EQ(run.states[0].selections.TestedNumber, 25);
}

} // namespace
