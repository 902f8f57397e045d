// A window dragged by its caption, however far: part of the caption stays on the screen, so that the window
// can always be dragged back. The real window's mouse reaches beyond the screen while a button is held.
#include "platform/SystemTestWindows.h"
#include "platform/window/WindowFrame.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;
using test_windows::Desk;

// The part of the window's caption on the screen.
Rect VisibleCaption(const platform::Window& window) {
    return platform::WindowFrame(window).caption().intersected(
        Rect::from_size(0, 0, platform::WindowSystem::screen_width, platform::WindowSystem::screen_height));
}

TEST(CaptionDrag, APartOfTheCaptionStaysOnTheScreen) {
    const struct {
        const char* name;
        Rect frame; // where the window starts
        Point grab; // a point of its caption's title
        Point to;   // where the pointer goes
    } cases[] = {
        {"down to the screen's bottom", Rect::from_size(0, 0, 640, 480), {320, 10}, {320, 479}},
        {"by the caption's last row to the top", Rect::from_size(0, 0, 640, 480), {320, 18}, {320, 0}},
        {"far below the screen", Rect::from_size(0, 0, 640, 480), {320, 10}, {320, 5000}},
        {"far above the screen", Rect::from_size(0, 0, 640, 480), {320, 10}, {320, -5000}},
        {"far to the left", Rect::from_size(0, 0, 640, 480), {600, 10}, {-5000, 240}},
        {"far to the right", Rect::from_size(0, 0, 640, 480), {40, 10}, {5000, 240}},
        {"by the right end to the left edge", Rect::from_size(0, 0, 640, 480), {600, 10}, {0, 240}},
        {"a small window to a corner", Rect::from_size(150, 150, 200, 150), {250, 155}, {-900, 2000}},
        {"a small window the other way", Rect::from_size(150, 150, 200, 150), {180, 160}, {3000, -3000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        test_windows::LoggingWindow& main = desk.show("main");
        main.set_frame(c.frame);
        desk.system.process_pending();
        desk.drag(c.grab, c.to);
        const Rect visible = VisibleCaption(main);
        EXPECT_EQ(visible.height(), platform::WindowFrame::caption_height);
        EXPECT_GE(visible.width(), std::min(60, platform::WindowFrame(main).caption().width()));

        // Taken by the middle of what shows of its caption, it comes back.
        const Point middle{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
        const Rect before = main.frame();
        desk.drag(middle, {middle.x + c.frame.left - before.left, middle.y + c.frame.top - before.top});
        EXPECT_EQ(main.frame(), c.frame);
    }
}

} // namespace
