// Golden pictures of the data-entry window over the built-in history.

#include "EntryScript.h"
#include "GoldenPictures.h"
#include "ShellScript.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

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
        ScriptOutcome run = RunShellScript(script + "shot " + made + "\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(CompareWithGolden(made, name), "");
    }
}

// After the next draw is saved, the entry date window shows it as the latest draw, and one step ahead is an
// empty next draw again.
TEST(DataEntryPictures, DateWindowAfterSavingTheNextDraw) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelk-entry-pictures-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::string saved = MadePicturePath("entry-date-after-saving");
    std::string next = MadePicturePath("entry-date-next-after-saving");
    ScriptOutcome run =
        RunShellScript(OpenOnNextDraw + ClickOn(30) + ClickOn(2) + ClickOn(17) + ClickOn(9) + ClickOn(25) +
                           "button 1000\nshot " + saved + "\nbutton 1022\nshot " + next + "\n",
                       {}, folder / "draws.csv");
    std::filesystem::remove_all(folder);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(CompareWithGolden(saved, "entry-date-after-saving"), "");
    EXPECT_EQ(CompareWithGolden(next, "entry-date-next-after-saving"), "");
}

} // namespace
