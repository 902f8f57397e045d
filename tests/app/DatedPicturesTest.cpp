// Golden pictures of the date selection windows and the frequency chart over the built-in history.

#include "DatedWindows.h"
#include "GoldenPictures.h"
#include "ShellScript.h"

#include <gtest/gtest.h>

#include <span>

namespace {

struct PictureCase {
    const char* name;
    const char* script; // the steps before the shot
};

void ExpectPictures(std::span<const PictureCase> cases) {
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string made = MadePicturePath(c.name);
        ScriptOutcome run =
            RunShellScript(std::string(c.script) + "shot " + made + "\n", RegisterDatedWindows);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(CompareWithGolden(made, c.name), "");
    }
}

TEST(DatedPictures, DateWindows) {
    const PictureCase cases[] = {
        {"chart-date-617", "button 1004\n"},
        {"chart-date-back-eight-609", "button 1004\nbutton 1023\n"},
        {"archive-date-0", "button 1007\n"},
        // From March to April: every cell, the caption and the date are drawn over the old ones.
        {"archive-date-ahead-one-1", "button 1007\nbutton 1022\n"},
        {"archive-date-forward-500-500", "button 1007\nmenu 403\n"},
        {"entry-date-617", "button 1006\n"},
        {"entry-date-next-draw-618", "button 1006\nbutton 1022\n"},
    };
    ExpectPictures(cases);
}

TEST(DatedPictures, FrequencyChart) {
    const PictureCase cases[] = {
        {"frequency-chart-617", "button 1004\nbutton 1020\n"},
        {"frequency-chart-6",
         "button 1004\nmenu 404\nbutton 1025\nbutton 1022\nbutton 1022\nbutton 1022\nbutton 1022\nbutton "
         "1022\nbutton 1022\nbutton 1020\n"},
    };
    ExpectPictures(cases);
}

} // namespace
