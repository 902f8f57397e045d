// The 'OVERDUE' chart over the built-in history, as a golden picture.

#include "CommandNumbers.h"
#include "GoldenPictures.h"
#include "ShellScript.h"
#include "TAnalyzerApp.h"
#include "TOverdueWindow.h"

#include <gtest/gtest.h>

namespace {

void RegisterOverdue(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Overdue, [](TAnalyzerApp& owner, TAnalyzerWindow& parent) {
        return std::make_unique<TOverdueWindow>(owner, parent);
    });
}

TEST(OverduePictures, BuiltInHistory) {
    std::string made = MadePicturePath("overdue");
    ScriptOutcome run = RunShellScript("button 1003\nstate\nshot " + made + "\n", RegisterOverdue);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0].selections.WindowState, 4);
    EXPECT_EQ(run.states[0].front, "'OVERDUE' Chart");
    EXPECT_EQ(CompareWithGolden(made, "overdue"), "");
}

} // namespace
