// The keys of the windows: in the date windows each step key does what its button or menu item does, and
// nothing where the window has neither or something stands in front of it; F1 opens the front window's
// first help.

#include "app/ShellScript.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A step key, and the button or the menu item that makes the same step.
struct StepKey {
    const char* key;
    std::string step;
};

const StepKey StepKeys[] = {
    {"Left", Button(id_BackOne)},    {"Right", Button(id_AheadOne)}, {"Up", Button(id_BackEight)},
    {"Down", Button(id_AheadEight)}, {"PageUp", Menu(cm_Back100)},   {"PageDown", Menu(cm_Forward100)},
    {"Home", Button(id_FirstDraw)},  {"End", Button(id_LastDraw)},
};

struct DateWindowCase {
    const char* name;
    std::string opened; // the window, moved away from the ends of its range
    bool hasFirstDrawAndMenus;
};

const DateWindowCase DateWindows[] = {
    {"chart", Button(id_FrequencyChart) + Menu(cm_Back500), true},
    {"archive", Button(id_Archives) + Menu(cm_Forward500), true},
    {"entry", Button(id_EnterData) + Button(id_BackEight), false},
};

std::pair<int, int> SelectionAfter(const std::string& script) {
    ScriptOutcome run = RunShellScript(script + "state\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    if (run.states.empty())
        return {-1, -1};
    return {run.states.back().selections.SelectedDraw, run.states.back().selections.SelectedRecent};
}

TEST(DateWindowKeys, StepAsTheirButtonsAndMenusDo) {
    for (const DateWindowCase& window : DateWindows) {
        const std::pair<int, int> before = SelectionAfter(window.opened);
        for (const StepKey& step : StepKeys) {
            SCOPED_TRACE(std::string(window.name) + " " + step.key);
            const bool offered = window.hasFirstDrawAndMenus ||
                                 (std::string(step.key) != "Home" && std::string(step.key) != "PageUp" &&
                                  std::string(step.key) != "PageDown");
            const std::pair<int, int> expected = offered ? SelectionAfter(window.opened + step.step) : before;
            EXPECT_EQ(SelectionAfter(window.opened + Key(step.key)), expected);
            if (offered) {
                EXPECT_NE(expected, before) << "a step that moves nothing tells nothing";
            }
        }
    }
}

// Neither a view nor a dialog over a date window lets its keys step, nor may the Go menu, grayed while the
// view is open.
TEST(DateWindowKeys, DoNothingBehindTheViewOrADialog) {
    for (const DateWindowCase& window : DateWindows) {
        SCOPED_TRACE(window.name);
        const std::pair<int, int> before = SelectionAfter(window.opened);
        std::string keys;
        for (const StepKey& step : StepKeys)
            keys += Key(step.key);
        EXPECT_EQ(SelectionAfter(window.opened + Button(id_View) + keys), before);
        ScriptOutcome run = RunShellScript(window.opened + Key("F1") + keys + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(run.states.back().dialog) << "F1 opened the help";
        EXPECT_EQ(run.states.back().selections.SelectedDraw, before.first);
    }
}

struct HelpCase {
    const char* window;
    std::string opened;
    int firstHelp;
};

// The dialog F1 opens is the one the first item of the window's Help menu opens.
TEST(HelpKey, OpensTheFirstHelpOfTheFrontWindow) {
    const std::string chartDate = Button(id_FrequencyChart);
    const std::string archiveDate = Button(id_Archives);
    const std::string entryDate = Button(id_EnterData);
    const HelpCase cases[] = {
        {"main", "", cm_HelpFrequency},
        {"frequency", Button(id_Frequency), cm_HelpFrequency},
        {"regression", Button(id_Regression), cm_HelpRegression},
        {"conjunction", Button(id_Conjunction), cm_HelpConjunction},
        {"overdue", Button(id_Overdue), cm_HelpOverdue},
        {"chart date", chartDate, cm_HelpChartDate},
        {"patterns", Button(id_Patterns), cm_HelpPatterns},
        {"entry date", entryDate, cm_HelpEntryDate},
        {"archive date", archiveDate, cm_HelpArchiveDate},
        {"skipping", Button(id_Skipping), cm_HelpSkipping},
        {"random", Button(id_Random), cm_HelpRandom},
        {"frequency chart", chartDate + Button(id_View), cm_HelpChartView},
        {"trend graph", archiveDate + Button(id_View), cm_HelpTrendGraph},
        {"data entry", entryDate + Button(id_View), cm_HelpEntryView},
    };
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.window);
        ScriptOutcome byMenu = RunShellScript(c.opened + Menu(c.firstHelp) + "state\n");
        // F1 again while the help is open is the dialog's, which it ignores.
        ScriptOutcome byKey = RunShellScript(c.opened + Key("F1") + Key("F1") + "state\n" +
                                             Button(platform::ButtonOk) + "state\n");
        ASSERT_EQ(byMenu.status, 0) << byMenu.errors;
        ASSERT_EQ(byKey.status, 0) << byKey.errors;
        ASSERT_TRUE(byMenu.states.at(0).dialog);
        EXPECT_EQ(byKey.states.at(0).dialog, byMenu.states[0].dialog);
        EXPECT_EQ(byKey.states.at(1).dialog, std::nullopt) << "one help, closed by its OK";
        EXPECT_EQ(byKey.states[1].front, byMenu.states[0].front);
    }
}

} // namespace
