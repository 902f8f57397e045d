#include "platform/present/WindowZoom.h"

#include <gtest/gtest.h>

namespace {

// The largest zoom of a 640 x 480 screen whose window and frame fit the usable area of a display.
TEST(WindowZoom, TheLargestThatFitsWithItsFrame) {
    const struct {
        platform::ZoomArea usable;
        int zoom;
    } cases[] = {
        {{1920, 1200}, 2}, // 1280 x 960 and a frame fit
        {{1280, 960}, 1},  // 1280 x 960 fits only without a frame
        {{1920, 1048}, 2}, // a full-HD display less a panel
        {{2560, 1440}, 2}, {{3840, 2160}, 4},
        {{1024, 768}, 1},  {{600, 400}, 1}, // smaller than the screen: still shown, at 1
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::largest_fitting_zoom(c.usable, {640, 480}), c.zoom)
            << c.usable.width << " x " << c.usable.height;
}

} // namespace
