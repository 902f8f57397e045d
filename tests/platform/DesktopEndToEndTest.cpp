// The desktop face in a real window: platform_demo under a virtual X server (Xvfb), a click on its Count
// button with xdotool, and the window's pixels read back with xwd, compared with the headless picture
// of the same click. Needs Xvfb, xdotool and xwd (tools/install-deps.sh installs them).
#include "platform/Png.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowSystem.h"
#include "platform_demo/DemoWindow.h"
#include "support/GoldenPicture.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;
using namespace test_support;
using platform::Bitmap;
using platform::Point;

// The headless screen at the start and, with a button, after a click on it.
Bitmap headless_screen(std::optional<int> clicked_button = std::nullopt) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    DemoWindow& window = system.show(std::make_unique<DemoWindow>(system));
    if (clicked_button) {
        const Point center = window.button(*clicked_button)->screen_center();
        system.post_input(
            platform::InputEvent::mouse(platform::InputEventType::MouseDown, center.x, center.y));
        system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseUp, center.x, center.y));
    }
    system.process_pending();
    return system.screen();
}

Point button_center(int button) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    return system.show(std::make_unique<DemoWindow>(system)).button(button)->screen_center();
}

} // namespace

TEST(DesktopEndToEnd, AClickInARealWindowShowsWhatTheHeadlessFaceShows) {
    ASSERT_TRUE(have("Xvfb") && have("xdotool") && have("xwd")) << "needs Xvfb, xdotool and xwd";

    const XDisplay display;
    ASSERT_FALSE(display.name().empty()) << "Xvfb gave no display";

    Child demo({PLATFORM_DEMO, "--scale", "1"});
    ASSERT_TRUE(demo.started());
    const std::string id = display.wait_for_window("^Platform Demo$", 20s);
    ASSERT_FALSE(id.empty()) << "no window appeared";
    // A click before the window is mapped and drawn would land on the desktop behind it.
    const std::optional<Bitmap> start = display.wait_for_picture(id, headless_screen(), 20s);
    ASSERT_TRUE(start && pixels_differing(*start, headless_screen()) == 0)
        << "the window never showed its start";

    ASSERT_TRUE(display.click(id, button_center(DemoWindow::id_Count)));

    const Bitmap expected = headless_screen(DemoWindow::id_Count);
    const std::optional<Bitmap> shown = display.wait_for_picture(id, expected, 10s);
    ASSERT_TRUE(shown.has_value()) << "xwd gave no picture";
    const int differing = pixels_differing(*shown, expected);
    const std::filesystem::path folder = test_support::made_pictures_folder();
    if (differing > 0) {
        (void)platform::write_png(folder / "desktop-shown.png", *shown);
        (void)platform::write_png(folder / "desktop-expected.png", expected);
    }
    EXPECT_EQ(differing, 0) << "the real window differs; see desktop-shown.png and desktop-expected.png in "
                            << folder;

    display.click(id, button_center(DemoWindow::id_Exit));
    EXPECT_EQ(demo.wait_for_exit(10s), 0) << "the Exit button ends the program";
}

// Without a display SDL would fall back to a driver that shows nothing; the demo refuses instead.
TEST(DesktopEndToEnd, WithoutADisplayTheDesktopFaceRefusesToRunUnseen) {
    const std::string status = output_of("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen " +
                                         std::string(PLATFORM_DEMO) + " 2>&1; echo \"status $?\"");
    EXPECT_NE(status.find("no usable video driver"), std::string::npos) << status;
    EXPECT_NE(status.find("--headless"), std::string::npos) << status;
    EXPECT_NE(status.find("status 2"), std::string::npos) << status;
}
