// Golden pictures of the frequency analyzer over the built-in history.

#include "ShotPictures.h"

#include <gtest/gtest.h>

namespace {

TEST(FrequencyPictures, PastDraws) {
    const std::pair<const char*, const char*> cases[] = {
        {"frequency-208", "button 1000\n"},
        {"frequency-104", "button 1000\nbutton 718\n"},
        {"frequency-13", "button 1000\nbutton 721\n"},
        // Back to 208 after 13: the chart is the same, only the focus has moved to the clicked button.
        {"frequency-208-after-13", "button 1000\nbutton 721\nbutton 717\n"},
    };
    ExpectShotsMatchGoldens(cases);
}

} // namespace
