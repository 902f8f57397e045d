// The trend graph repainted for a new tested number shows what it shows when opened on that number.

#include "app/GoldenPictures.h"
#include "app/ShellScript.h"
#include "platform/Png.h"
#include "support/GoldenPicture.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

namespace {

// Number 34 from draw 127 runs down past the bottom of ChartArea, the part a new tested number repaints.
// Choosing 35 after the graph of 34 was drawn in full must give the picture of the graph opened on 35.
TEST(TrendGraphRepaint, ANewNumberLeavesNoPieceOfTheOldLine) {
    const std::string toDraw127 = Button(id_Archives) + Menu(cm_Forward100) +
                                  Times(3, Button(id_AheadEight)) + Times(3, Button(id_AheadOne));
    const std::string reopened = Button(id_ExitView) + Button(id_View);
    std::string repainted = MadePicturePath("trend-graph-34-then-35");
    std::string opened = MadePicturePath("trend-graph-35");
    ScriptOutcome first = RunShellScript(toDraw127 + Button(id_View) + Menu(cm_Number1 + 33) + reopened +
                                         Menu(cm_Number35) + "state\nshot " + repainted + "\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.states.back().selections.SelectedDraw, 127);
    ScriptOutcome second =
        RunShellScript(toDraw127 + Button(id_View) + Menu(cm_Number35) + reopened + "shot " + opened + "\n");
    ASSERT_EQ(second.status, 0) << second.errors;

    const auto a = platform::read_png(repainted);
    ASSERT_TRUE(a) << a.error().reason;
    const auto b = platform::read_png(opened);
    ASSERT_TRUE(b) << b.error().reason;
    EXPECT_EQ(test_support::picture_difference(*a, *b), "");
}

} // namespace
