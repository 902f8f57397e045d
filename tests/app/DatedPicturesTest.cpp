// Golden pictures of the date selection windows, the frequency chart and the trend graph over the built-in
// history.

#include "GoldenPictures.h"
#include "Png.h"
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
        ScriptOutcome run = RunShellScript(std::string(c.script) + "shot " + made + "\n");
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
        // Painted afresh where the closed view uncovers it: the same calendar as drawn over March.
        {"archive-date-after-view-1", "button 1007\nbutton 1022\nbutton 1020\nbutton 1017\n"},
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

TEST(DatedPictures, TrendGraph) {
    const PictureCase cases[] = {
        {"trend-graph-0-number-1", "button 1007\nbutton 1020\n"},
        {"trend-graph-617-number-7", "button 1007\nbutton 1026\nbutton 1020\nmenu 607\n"},
    };
    ExpectPictures(cases);
}

// Number 34 from draw 127 runs down past the bottom of ChartArea, the part a new tested number repaints.
// Choosing 35 after the graph of 34 was drawn in full must give the picture of the graph opened on 35.
TEST(DatedPictures, ANewNumberLeavesNoPieceOfTheOldLine) {
    const std::string toDraw127 = "button 1007\nmenu 401\nbutton 1024\nbutton 1024\nbutton 1024\nbutton "
                                  "1022\nbutton 1022\nbutton 1022\n";
    const std::string reopened = "button 1017\nbutton 1020\n";
    std::string repainted = MadePicturePath("trend-graph-34-then-35");
    std::string opened = MadePicturePath("trend-graph-35");
    ScriptOutcome first = RunShellScript(toDraw127 + "button 1020\nmenu 634\n" + reopened +
                                         "menu 635\nstate\nshot " + repainted + "\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.states.back().selections.SelectedDraw, 127);
    ScriptOutcome second =
        RunShellScript(toDraw127 + "button 1020\nmenu 635\n" + reopened + "shot " + opened + "\n");
    ASSERT_EQ(second.status, 0) << second.errors;

    std::string error;
    std::optional<platform::Bitmap> a = platform::read_png(repainted, error);
    std::optional<platform::Bitmap> b = platform::read_png(opened, error);
    ASSERT_TRUE(a && b) << error;
    int differing = 0;
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x)
            differing += a->pixel(x, y) != b->pixel(x, y);
    EXPECT_EQ(differing, 0);
}

} // namespace
