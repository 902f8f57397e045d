// Golden pictures of the window system: the demo window with its menus, dialogs, message boxes and an
// owned window, made by the headless script. They are compared by their decoded pixels with
// tests/golden/platform/NAME.png; PELK_UPDATE_GOLDENS=1 writes those that differ (tools/make-goldens.sh).
#include "platform/DemoScript.h"
#include "platform/Png.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowSystem.h"
#include "platform_demo/DemoWindow.h"
#include "support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

fs::path golden_path(const std::string& name) {
    return fs::path(PELK_SOURCE_DIR) / "tests" / "golden" / "platform" / (name + ".png");
}

std::string compare_with_golden(const fs::path& made_file, const std::string& name) {
    return test_support::compare_with_golden(made_file, golden_path(name));
}

struct PictureCase {
    const char* name;
    std::string script; // the steps before the picture
    const char* take;   // "screen", or "shot" for the front window's client area
};

class PlatformPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(PlatformPictures, EqualTheGoldenPicture) {
    const PictureCase& c = GetParam();
    const fs::path folder = test_support::made_pictures_folder();
    const DemoOutcome run = run_demo_script(std::string(c.script) + c.take + " " + c.name + ".png\n", folder);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(compare_with_golden(folder / (std::string(c.name) + ".png"), c.name), "");
}

INSTANTIATE_TEST_SUITE_P(
    Demo, PlatformPictures,
    testing::Values(
        PictureCase{"demo-main", "", "screen"},
        PictureCase{"demo-client-after-counts",
                    button_line(DemoWindow::id_Count) + button_line(DemoWindow::id_Count), "shot"},
        PictureCase{"demo-menu-nested-grayed", "key Alt\nkey Down\nkey Up\nkey Return\n", "screen"},
        PictureCase{"demo-menu-bar-highlight", "key F10\nkey Right\n", "screen"},
        PictureCase{"demo-menu-help-at-right", "key Alt\nkey Right\nkey Down\n", "screen"},
        PictureCase{"demo-system-menu", "click 5 -30\n", "screen"},
        PictureCase{"demo-dialog", menu_line(DemoWindow::cm_Dialog), "screen"},
        PictureCase{"demo-dialog-client", menu_line(DemoWindow::cm_Dialog), "shot"},
        PictureCase{"demo-message-box", menu_line(DemoWindow::cm_Message), "screen"},
        PictureCase{"demo-question-focus-on-no", menu_line(DemoWindow::cm_Question) + "key Tab\n", "screen"},
        PictureCase{"demo-owned-window-moved", button_line(DemoWindow::id_Second) + "drag 320 10 420 110\n",
                    "screen"}),
    [](const testing::TestParamInfo<PictureCase>& info) {
        std::string name = info.param.name;
        std::erase(name, '-');
        return name;
    });

// A button held down by the mouse, which no script line can show.
TEST(PlatformPictures, PressedButton) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    DemoWindow& window = system.show(std::make_unique<DemoWindow>(system));
    const platform::Point center = window.button(DemoWindow::id_Dialog)->screen_center();
    system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseDown, center.x, center.y));
    system.process_pending();
    const fs::path made = test_support::made_pictures_folder() / "demo-button-pressed.png";
    ASSERT_TRUE(platform::write_png(made, system.screen(), platform::Rect::from_size(140, 400, 200, 80)));
    EXPECT_EQ(compare_with_golden(made, "demo-button-pressed"), "");
}

} // namespace
