// The date windows and their views with the built-in history: what each opens on, how far its steps go, and
// the way to its view and back.

#include "app/ShellScript.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

namespace {

const std::string ChartDate = Button(id_FrequencyChart);
const std::string EntryDate = Button(id_EnterData);
const std::string ArchiveDate = Button(id_Archives);

struct OpenCase {
    std::string script;
    WindowStateValue windowState;
    int selectedDraw;
    int selectedRecent;
    const char* front;
};

TEST(DateWindows, OpenOnTheirFirstSelectionAndReturnFromTheirViews) {
    const OpenCase cases[] = {
        {ChartDate, ws_ChartDate, 617, 208, "Frequency Chart - Select Date"},
        {EntryDate, ws_EntryDate, 617, 208, "Enter New or Change Old Data - Select Date"},
        {ArchiveDate, ws_ArchiveDate, 0, 208, "Archives - Trend Graph Select Date"},
        {ChartDate + Button(id_BackOne) + Button(id_View), ws_FrequencyChart, 616, 208, "Frequency Chart"},
        {ArchiveDate + Button(id_AheadOne) + Button(id_View), ws_TrendGraph, 1, 208, "Trend Graph"},
        {ChartDate + Button(id_BackOne) + Button(id_View) + Button(id_ExitView), ws_ChartDate, 616, 208,
         "Frequency Chart - Select Date"},
        {ArchiveDate + Button(id_AheadOne) + Button(id_View) + Button(id_ExitView), ws_ArchiveDate, 1, 208,
         "Archives - Trend Graph Select Date"},
        // The archive window's limit is the size of the history: its last draw is the latest one.
        {ArchiveDate + Button(id_LastDraw), ws_ArchiveDate, 617, 208, "Archives - Trend Graph Select Date"},
        // The entry window opens on the latest draw whatever another window selected before.
        {ArchiveDate + Menu(cm_Forward1000) + Button(id_Exit) + EntryDate + Button(id_AheadOne), ws_EntryDate,
         618, 209, "Enter New or Change Old Data - Select Date"},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.script);
        ScriptOutcome run = RunShellScript(c.script + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        const StateProbe& s = run.states.back();
        EXPECT_EQ(s.selections.WindowState, c.windowState);
        EXPECT_EQ(s.selections.SelectedDraw, c.selectedDraw);
        EXPECT_EQ(s.selections.SelectedRecent, c.selectedRecent);
        EXPECT_EQ(s.front, c.front);
    }
}

struct LimitCase {
    const char* name;
    std::string script;
    int selectedDraw;
    int selectedRecent;
};

// Each step stopped at an end of its range from a draw where one step less would not be stopped: the chart
// and archive windows step over draws 0 to 617, the entry window over the last 208 draws and the next one.
TEST(DateWindows, StepsStopAtTheEndsOfTheirRange) {
    const LimitCase cases[] = {
        {"chart: one ahead at the last draw", ChartDate + Button(id_AheadOne), 617, 208},
        {"chart: eight ahead from 610", ChartDate + Times(7, Button(id_BackOne)) + Button(id_AheadEight), 617,
         208},
        {"chart: eight ahead from 609", ChartDate + Button(id_BackEight) + Button(id_AheadEight), 617, 208},
        {"archive: 100 forward from 518",
         ArchiveDate + Menu(cm_Forward500) + Times(18, Button(id_AheadOne)) + Menu(cm_Forward100), 617, 208},
        {"archive: 100 forward from 517",
         ArchiveDate + Menu(cm_Forward500) + Times(17, Button(id_AheadOne)) + Menu(cm_Forward100), 617, 208},
        {"chart: first draw", ChartDate + Button(id_FirstDraw), 0, 208},
        {"archive: one back at the first draw", ArchiveDate + Button(id_BackOne), 0, 208},
        {"archive: eight back from 7", ArchiveDate + Times(7, Button(id_AheadOne)) + Button(id_BackEight), 0,
         208},
        {"archive: eight back from 9", ArchiveDate + Times(9, Button(id_AheadOne)) + Button(id_BackEight), 1,
         208},
        {"archive: 200 back from 100", ArchiveDate + Menu(cm_Forward100) + Menu(cm_Back200), 0, 208},
        {"archive: 100 back from 100", ArchiveDate + Menu(cm_Forward100) + Menu(cm_Back100), 0, 208},
        {"archive: 1000 forward", ArchiveDate + Menu(cm_Forward1000), 617, 208},
        {"entry: one ahead of the next draw", EntryDate + Times(2, Button(id_AheadOne)), 618, 209},
        {"entry: eight ahead from 202",
         EntryDate + Button(id_BackEight) + Times(2, Button(id_AheadOne)) + Button(id_AheadEight), 618, 209},
        {"entry: eight back from 8", EntryDate + Times(25, Button(id_BackEight)), 417, 8},
        {"entry: eight back to the oldest recent draw", EntryDate + Times(26, Button(id_BackEight)), 410, 1},
        {"entry: one back at the oldest recent draw",
         EntryDate + Times(26, Button(id_BackEight)) + Button(id_BackOne), 410, 1},
        {"entry: last draw from the next one", EntryDate + Button(id_AheadOne) + Button(id_LastDraw), 617,
         208},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptOutcome run = RunShellScript(c.script + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_EQ(run.states[0].selections.SelectedDraw, c.selectedDraw);
        EXPECT_EQ(run.states[0].selections.SelectedRecent, c.selectedRecent);
    }
}

// The help of a date window is grayed while its view covers it, and offered again when the view closes.
TEST(DateWindows, HelpIsGrayedWhileTheViewIsOpen) {
    for (const std::string& dateWindow : {ChartDate, EntryDate, ArchiveDate}) {
        SCOPED_TRACE(dateWindow);
        ScriptOutcome run = RunShellScript(dateWindow + "state\n" + Button(id_View) + "state\n" +
                                           Button(id_ExitView) + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 3u);
        EXPECT_EQ(run.states[0].dateHelpEnabled, true);
        EXPECT_EQ(run.states[1].dateHelpEnabled, false);
        EXPECT_EQ(run.states[2].dateHelpEnabled, true);
    }
}

} // namespace
