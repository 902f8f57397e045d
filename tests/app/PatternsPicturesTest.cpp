// Golden pictures of the patterns window over the built-in history.

#include "ShotPictures.h"

#include <gtest/gtest.h>

namespace {

TEST(PatternsPictures, MarksOfTheIndicatedNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"patterns-1", "button 1005\n"},
        // Clicking the row of the number already indicated changes nothing that shows.
        {"patterns-1", "button 1005\nclick 300 40\n"},
        // Row 6 between two marks: its marks turn yellow, number 1's purple again.
        {"patterns-6-after-click", "button 1005\nclick 301 80\n"},
        // A click above the grid is never applied, not even by the repaint after the help covered it.
        {"patterns-6-after-click", "button 1005\nclick 301 80\nclick 300 20\nmenu 114\nbutton 1\n"},
    };
    ExpectShotsMatchGoldens(cases);
}

} // namespace
