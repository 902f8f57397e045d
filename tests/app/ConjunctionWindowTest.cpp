// The conjunction analyzer driven through headless scripts: picking a number with the mouse.

#include "analyses/TConjunctionWindow.h"
#include "app/ShellScript.h"
#include "app/TestWindows.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

namespace {

int conjunctionPaints = 0;

// The conjunction window, counting its paints to tell a click that repaints from one that does not.
class CountingConjunctionWindow : public TConjunctionWindow {
  public:
    using TConjunctionWindow::TConjunctionWindow;

  protected:
    void on_paint(platform::Canvas& canvas) override {
        ++conjunctionPaints;
        TConjunctionWindow::on_paint(canvas);
    }
};

void RegisterConjunction(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Conjunction, [](TAnalyzerApp& owner, TAnalyzerWindow& parent) {
        return std::make_unique<CountingConjunctionWindow>(owner, parent);
    });
}

struct PickRun {
    int testedNumber;
    int paints;
};

PickRun RunPicks(const std::string& script) {
    conjunctionPaints = 0;
    ScriptOutcome run = RunShellScript(script + "state\n", RegisterConjunction);
    EXPECT_EQ(run.status, 0) << run.errors;
    if (run.states.empty())
        return {-1, conjunctionPaints};
    return {run.states.back().selections.TestedNumber, conjunctionPaints};
}

struct PickCase {
    int x, y;
    int testedNumber;
    bool repainted;
};

// Each click follows a first pick of number 16, so that a click that is not taken leaves 16.
TEST(ConjunctionPicks, ColumnsAndBoundsOfTheClickArea) {
    const std::string opened = Button(id_Conjunction) + Click(300, 200);
    const PickRun before = RunPicks(opened);
    ASSERT_EQ(before.testedNumber, 16);

    const PickCase cases[] = {
        {60, 200, 1, true},    {75, 200, 1, true},  {76, 200, 2, true},   {604, 200, 35, true},
        {619, 200, 35, true},  {76, 31, 2, true},   {76, 392, 2, true},   {59, 200, 16, false},
        {620, 200, 16, false}, {76, 30, 16, false}, {76, 393, 16, false},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE("click " + std::to_string(c.x) + " " + std::to_string(c.y));
        PickRun after = RunPicks(opened + Click(c.x, c.y));
        EXPECT_EQ(after.testedNumber, c.testedNumber);
        EXPECT_EQ(after.paints, before.paints + (c.repainted ? 1 : 0));
    }
}

// A picked number stays the tested number of the other windows; a number chosen elsewhere is what the
// window opens on next time, since its pick ends with it.
TEST(ConjunctionPicks, PickOutlivesTheWindowButIsNotReappliedOnReopening) {
    int calendarRedraws = 0;
    ScriptOutcome run = RunShellScript(
        Button(id_Conjunction) + Click(76, 200) + Button(id_Exit) + Button(id_Regression) + "state\n" +
            Menu(cm_Number1 + 16) + Button(id_Exit) + Button(id_Conjunction) + Button(id_Draws13) + "state\n",
        [&](TAnalyzerApp& app) {
            RegisterTestWindows(app, calendarRedraws);
            RegisterConjunction(app);
        });
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0].selections.TestedNumber, 2);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_Conjunction);
    EXPECT_EQ(run.states[1].selections.TestedNumber, 17);
}

} // namespace
