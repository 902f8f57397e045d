// Golden pictures of the main window, the About box and every help dialog.

#include "GoldenPictures.h"
#include "ShellScript.h"
#include "TestWindows.h"

#include <gtest/gtest.h>

namespace {

struct PictureCase {
    const char* name;
    const char* script; // the steps before the picture
    const char* take;   // "shot" (the front window's client area) or "screen"
};

// Each case runs on an application of its own, so no picture depends on the one before. A failed
// run leaves this helper at once and skips the rest of the table, while a picture that differs is
// only noted and the next case goes on.
void ExpectPictures(std::span<const PictureCase> cases) {
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string made = MadePicturePath(c.name);
        // Declared outside the lambda, which holds it by reference, so that it is still alive
        // while the script runs.
        int calendarRedraws = 0;
        // The picture step is appended directly, so a script must be empty or end in a newline:
        // the About case becomes "menu 12", then "screen" and the path.
        ScriptOutcome run =
            RunShellScript(std::string(c.script) + c.take + " " + made + "\n",
                           [&](TAnalyzerApp& app) { RegisterTestWindows(app, calendarRedraws); });
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(CompareWithGolden(made, c.name), "");
    }
}

TEST(ShellPictures, MainWindowAndAbout) {
    const PictureCase cases[] = {
        {"main-window", "", "shot"},
        {"main-window-screen", "", "screen"},
        {"about", "menu 12\n", "screen"},
    };
    ExpectPictures(cases);
}

// The items with four-digit numbers need another window first: a button opens it from the main
// window, and button 1020 then goes on to the view over it.
TEST(ShellPictures, HelpDialogs) {
    const PictureCase cases[] = {
        {"help-109-frequency", "menu 109\n", "screen"},
        {"help-110-regression", "menu 110\n", "screen"},
        {"help-111-conjunction", "menu 111\n", "screen"},
        {"help-112-overdue", "menu 112\n", "screen"},
        {"help-113-chart", "menu 113\n", "screen"},
        {"help-114-patterns", "menu 114\n", "screen"},
        {"help-115-entry", "menu 115\n", "screen"},
        {"help-116-archives", "menu 116\n", "screen"},
        {"help-117-skipping", "menu 117\n", "screen"},
        {"help-118-random", "menu 118\n", "screen"},
        {"help-1131-chart-date", "button 1004\nmenu 1131\n", "screen"},
        {"help-1132-chart-view", "button 1004\nbutton 1020\nmenu 1132\n", "screen"},
        {"help-1151-entry-date", "button 1006\nmenu 1151\n", "screen"},
        {"help-1152-entry-view", "button 1006\nbutton 1020\nmenu 1152\n", "screen"},
        {"help-1161-archive-date", "button 1007\nmenu 1161\n", "screen"},
        {"help-1162-trend-graph", "button 1007\nbutton 1020\nmenu 1162\n", "screen"},
    };
    ExpectPictures(cases);
}

} // namespace
