// Golden pictures of the skipping habit table over the built-in history.

#include "ShotPictures.h"

#include <gtest/gtest.h>

namespace {

TEST(SkippingPictures, CountsOfTheTestedNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"skipping-1-208", "button 1008\n"},
        {"skipping-25-13", "button 1008\nmenu 625\nmenu 105\n"},
        {"skipping-1-since-first", "button 1008\nmenu 106\n"},
        // Redrawn in place from other counts, number and caption, the table is the one painted at start.
        {"skipping-1-208", "button 1008\nmenu 106\nmenu 625\nmenu 105\nmenu 601\nmenu 101\n"},
    };
    ExpectShotsMatchGoldens(cases);
}

} // namespace
