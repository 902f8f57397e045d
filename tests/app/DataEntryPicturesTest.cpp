// Golden pictures of the data-entry window over the built-in history.

#include "EntryScript.h"
#include "GoldenPictures.h"
#include "ShellScript.h"

#include <gtest/gtest.h>

namespace {

TEST(DataEntryPictures, SlotsFramesAndMessage) {
    const std::pair<const char*, std::string> cases[] = {
        {"entry-next-draw", OpenOnNextDraw},
        {"entry-next-draw-five-numbers",
         OpenOnNextDraw + ClickOn(30) + ClickOn(2) + ClickOn(17) + ClickOn(9) + ClickOn(25)},
        // The frame of 12 wiped, and the invalid message written over the valid one.
        {"entry-latest-draw-12-deselected", OpenOnLatestDraw + ClickOn(12)},
    };
    for (const auto& [name, script] : cases) {
        SCOPED_TRACE(name);
        std::string made = MadePicturePath(name);
        ScriptOutcome run = RunShellScript(script + "shot " + made + "\n", RegisterEntryWindows);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(CompareWithGolden(made, name), "");
    }
}

} // namespace
