// The date windows and their views with the built-in history: what each opens on, and the way to its view
// and back.

#include "ShellScript.h"

#include <gtest/gtest.h>

namespace {

struct OpenCase {
    const char* script;
    int windowState;
    int selectedDraw;
    int selectedRecent;
    const char* front;
};

TEST(DateWindows, OpenOnTheirFirstSelectionAndReturnFromTheirViews) {
    const OpenCase cases[] = {
        {"button 1004\n", 5, 617, 208, "Frequency Chart - Select Date"},
        {"button 1006\n", 7, 617, 208, "Enter New or Change Old Data - Select Date"},
        {"button 1007\n", 8, 0, 208, "Archives - Trend Graph Select Date"},
        {"button 1004\nbutton 1021\nbutton 1020\n", 11, 616, 208, "Frequency Chart"},
        {"button 1007\nbutton 1022\nbutton 1020\n", 12, 1, 208, "Trend Graph"},
        {"button 1004\nbutton 1021\nbutton 1020\nbutton 1017\n", 5, 616, 208,
         "Frequency Chart - Select Date"},
        {"button 1007\nbutton 1022\nbutton 1020\nbutton 1017\n", 8, 1, 208,
         "Archives - Trend Graph Select Date"},
        // The archive window's limit is the size of the history: its last draw is the latest one.
        {"button 1007\nbutton 1026\n", 8, 617, 208, "Archives - Trend Graph Select Date"},
        // The entry window opens on the latest draw whatever another window selected before.
        {"button 1007\nmenu 404\nbutton 1013\nbutton 1006\nbutton 1022\n", 7, 618, 209,
         "Enter New or Change Old Data - Select Date"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptOutcome run = RunShellScript(std::string(c.script) + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const StateProbe& s = run.states.back();
        EXPECT_EQ(s.selections.WindowState, c.windowState);
        EXPECT_EQ(s.selections.SelectedDraw, c.selectedDraw);
        EXPECT_EQ(s.selections.SelectedRecent, c.selectedRecent);
        EXPECT_EQ(s.front, c.front);
    }
}

} // namespace
