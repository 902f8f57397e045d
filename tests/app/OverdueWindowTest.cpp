// The 'OVERDUE' chart over the built-in history, as a golden picture.

#include "GoldenPictures.h"
#include "ShellScript.h"

#include <gtest/gtest.h>

namespace {

TEST(OverduePictures, BuiltInHistory) {
    std::string made = MadePicturePath("overdue");
    ScriptOutcome run = RunShellScript("button 1003\nstate\nshot " + made + "\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(run.states[0].selections.WindowState, 4);
    EXPECT_EQ(run.states[0].front, "'OVERDUE' Chart");
    EXPECT_EQ(CompareWithGolden(made, "overdue"), "");
}

} // namespace
