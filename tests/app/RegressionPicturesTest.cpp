// Golden pictures of the regression analyzer over the built-in history.

#include "GoldenPictures.h"
#include "ShellScript.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase {
    const char* name;
    const char* script;
    int testedNumber;
};

TEST(RegressionPictures, TestedNumbers) {
    const PictureCase cases[] = {
        {"regression-1", "button 1001\n", 1},
        // Number 3 is not among the last 13 draws.
        {"regression-3", "button 1001\nmenu 603\n", 3},
        // Number 6's 13-draw line is flat; reached by Number UP, each step repainting the chart over the
        // last.
        {"regression-6", "button 1001\nmenu 603\nbutton 1016\nbutton 1016\nbutton 1016\n", 6},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string made = MadePicturePath(c.name);
        ScriptOutcome run = RunShellScript(std::string(c.script) + "state\nshot " + made + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_EQ(run.states[0].selections.WindowState, 2);
        EXPECT_EQ(run.states[0].selections.TestedNumber, c.testedNumber);
        EXPECT_EQ(run.states[0].front, "Regression Analyzer");
        EXPECT_EQ(CompareWithGolden(made, c.name), "");
    }
}

} // namespace
