// Clicks in the patterns window: which lines of the grid select which number, and that a click outside the
// grid's bands changes nothing, then or at a later repaint.

#include "ShellScript.h"

#include <gtest/gtest.h>

namespace {

struct ClickCase {
    const char* name;
    const char* clicks; // after the window has opened and a click at y 180 has indicated 17
    int testedNumber;
    int lastClickY;
};

TEST(PatternsWindow, ClicksSelectTheNumberOfTheirRow) {
    const ClickCase cases[] = {
        {"top line of the first band, above its marks", "click 300 34\n", 1, -1},
        {"above the first row's marks", "click 8 36\n", 1, -1},
        {"last line of the first band", "click 300 42\n", 1, -1},
        {"first line of the second band", "click 300 43\n", 2, -1},
        {"between two columns' marks", "click 10 343\n", 35, -1},
        {"last line of the last band", "click 629 348\n", 35, -1},
        {"above the grid", "click 300 33\n", 17, 33},
        {"below the grid", "click 300 349\n", 17, 349},
        {"above the grid, then covered by the help and repainted", "click 300 33\nmenu 114\nbutton 1\n", 17,
         33},
        {"below the grid, then covered by the help and repainted", "click 300 349\nmenu 114\nbutton 1\n", 17,
         349},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOutcome run =
            RunShellScript(std::string("button 1005\nclick 100 180\nstate\n") + c.clicks + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 2u);
        EXPECT_EQ(run.states[0].selections.TestedNumber, 17);
        const SharedSelections& after = run.states[1].selections;
        EXPECT_EQ(after.WindowState, 6);
        EXPECT_EQ(after.TestedNumber, c.testedNumber);
        EXPECT_EQ(after.LastClickY, c.lastClickY);
    }
}

TEST(PatternsWindow, IndicatedNumberOutlivesTheWindow) {
    ScriptOutcome run = RunShellScript("button 1005\nclick 100 250\nbutton 1013\nstate\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0].selections.WindowState, 0);
    EXPECT_EQ(run.states[0].selections.TestedNumber, 25);
}

} // namespace
