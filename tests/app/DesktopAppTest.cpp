// The program in a real window: pelk-analyzer under a virtual X server (Xvfb), clicked and typed at with
// xdotool, its window read back with xwd and compared with the headless screens of the same steps. Needs
// Xvfb, xdotool and xwd (tools/install-deps.sh installs them). The window is the program under test's
// (app/ProgramUnderTest.h); the headless screens are always this build's.
#include "app/GoldenPictures.h"
#include "app/ProgramUnderTest.h"
#include "platform/Png.h"
#include "shell/CommandNumbers.h"
#include "support/FileText.h"
#include "support/TempFolder.h"
#include "support/XDisplay.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using namespace test_support;
using platform::Bitmap;
using platform::Point;
using platform::Rect;

constexpr char time_of_day[] = "12:00:00.00";

// A push button where the user finds it in the client area of the front window.
struct Button {
    int id;
    Rect place;
};

// Client coordinates are offset by the border, caption and menu bar of the windows.
constexpr Point client_origin{1, 39};

Point centre_on_screen(const Button& button) {
    return {client_origin.x + button.place.left + button.place.width() / 2,
            client_origin.y + button.place.top + button.place.height() / 2};
}

// A click on a button, or a key pressed (its name the same to a script and to xdotool).
struct Step {
    Button button;
    const char* key = nullptr;
};

// From the main window into the frequency analyses, into its menu bar and out again by the keyboard (F10
// comes as a system key on Windows), the counts of the last 13 draws, and back.
constexpr Step steps[] = {
    {{id_Frequency, Rect::from_size(10, 260, 229, 35)}},
    {{}, "F10"},
    {{}, "Escape"},
    {{id_Draws13, Rect::from_size(423, 395, 104, 40)}},
    {{id_Exit, Rect::from_size(527, 395, 105, 40)}},
};
constexpr Button exit_program{id_ExitProgram, Rect::from_size(259, 260, 120, 70)};

// Every limit is generous: a loaded machine may take seconds to start a server or repaint a window.
constexpr auto window_limit = 30s;
constexpr auto picture_limit = 20s;
constexpr auto exit_limit = 10s;

class DesktopApp : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(have("Xvfb") && have("xdotool") && have("xwd")) << "needs Xvfb, xdotool and xwd";
    }

    // The headless screen at the start and after each of the first `count` steps, from one script run.
    std::vector<Bitmap> headless_screens(std::size_t count) const {
        std::vector<std::string> commands;
        for (std::size_t step = 0; step < count; ++step)
            commands.push_back(steps[step].key ? "key " + std::string(steps[step].key)
                                               : "button " + std::to_string(steps[step].button.id));
        return headless_screens_after(commands);
    }

    // The headless screen at the start and after each of the steps, script commands, from one script run.
    std::vector<Bitmap> headless_screens_after(const std::vector<std::string>& steps) const {
        std::string script;
        for (std::size_t step = 0; step <= steps.size(); ++step) {
            if (step > 0)
                script += steps[step - 1] + "\n";
            script += "screen " + screen_file(step).string() + "\n";
        }
        const std::filesystem::path script_file = m_folder / "screens.script";
        write_file(script_file, script);
        const ProcessRun run = run_shell(shell_quoted(PELK_ANALYZER) + " --headless --script - --data " +
                                         shell_quoted(m_data.string()) + " --time-of-day " + time_of_day +
                                         " < " + shell_quoted(script_file.string()));
        EXPECT_EQ(run.status, 0) << "the headless run failed:\n" << script;
        std::vector<Bitmap> screens;
        for (std::size_t step = 0; step <= steps.size(); ++step) {
            auto screen = platform::read_png(screen_file(step));
            if (!screen) {
                ADD_FAILURE() << screen.error().reason;
                return {};
            }
            screens.push_back(std::move(*screen));
        }
        return screens;
    }

    std::filesystem::path screen_file(std::size_t step) const {
        return m_folder / ("screen-" + std::to_string(step) + ".png");
    }

    const TempFolder m_folder{"pelk-desktop"};
    // No such file yet: both faces run on the built-in history.
    const std::filesystem::path m_data = m_folder / "draws.csv";
};

// The desktop face on a display of its own, with the same history and clock as the headless run. The
// display leaves room for a window's frame.
struct Desktop {
    explicit Desktop(const std::filesystem::path& data)
        : program(
              {ProgramUnderTest(), "--scale", "1", "--data", data.string(), "--time-of-day", time_of_day}),
          window(display.name().empty()
                     ? std::string()
                     : display.wait_for_window("^Tarnovelshire 'Pelk' Lottery Analyzer$", window_limit)) {}

    // Whether the window comes to show the expected screen; keeps both pictures for a look when not.
    testing::AssertionResult shows(const Bitmap& expected, const std::string& name) const {
        const std::optional<Bitmap> shown = display.wait_for_picture(window, expected, picture_limit);
        if (!shown)
            return testing::AssertionFailure() << "xwd gave no picture";
        const int differing = pixels_differing(*shown, expected);
        if (differing == 0)
            return testing::AssertionSuccess();
        const std::string shown_file = MadePicturePath("desktop-" + name + "-shown");
        const std::string expected_file = MadePicturePath("desktop-" + name + "-expected");
        (void)platform::write_png(shown_file, *shown);
        (void)platform::write_png(expected_file, expected);
        return testing::AssertionFailure()
               << differing << " pixels differ; see " << shown_file << " and " << expected_file;
    }

    bool take(const Step& step) const {
        return step.key ? display.press_key(window, step.key)
                        : display.click(window, centre_on_screen(step.button));
    }

    // Declared in this order so that the program starts on the display and ends before it.
    const XDisplay display{1024, 768};
    Child program;
    const std::string window;
};

} // namespace

TEST_F(DesktopApp, ClicksAndKeysInTheRealWindowShowWhatTheHeadlessFaceShows) {
    const std::vector<Bitmap> screens = headless_screens(std::size(steps));
    ASSERT_EQ(screens.size(), std::size(steps) + 1);

    Desktop desktop(m_data);
    ASSERT_FALSE(desktop.display.name().empty()) << "Xvfb gave no display";
    ASSERT_TRUE(desktop.program.started());
    ASSERT_FALSE(desktop.window.empty()) << "no window appeared";
    for (std::size_t step = 0; step < screens.size(); ++step) {
        // A click on a window that does not show what it should would only add confusion.
        ASSERT_TRUE(desktop.shows(screens[step], std::to_string(step))) << "after " << step << " steps";
        if (step < std::size(steps)) {
            ASSERT_TRUE(desktop.take(steps[step]));
        }
    }

    ASSERT_TRUE(desktop.display.click(desktop.window, centre_on_screen(exit_program)));
    EXPECT_EQ(desktop.program.wait_for_exit(exit_limit), 0) << "Exit Program ends the program";
}

// The close button of the real window is Close on the main window's system menu: it ends the program
// whatever window is in front.
TEST_F(DesktopApp, TheCloseButtonOfTheRealWindowEndsTheProgram) {
    constexpr std::size_t most_clicks = 1; // the frequency window open
    const std::vector<Bitmap> screens = headless_screens(most_clicks);
    ASSERT_EQ(screens.size(), most_clicks + 1);

    for (std::size_t count = 0; count <= most_clicks; ++count) {
        SCOPED_TRACE("closed after " + std::to_string(count) + " clicks");
        Desktop desktop(m_data);
        ASSERT_FALSE(desktop.window.empty()) << "no window appeared";
        for (std::size_t step = 0; step < count; ++step) {
            ASSERT_TRUE(desktop.shows(screens[step], "close-" + std::to_string(step)));
            ASSERT_TRUE(desktop.take(steps[step]));
        }
        ASSERT_TRUE(desktop.shows(screens[count], "close-" + std::to_string(count)));

        ASSERT_TRUE(desktop.display.send_close_request(desktop.window))
            << "the window takes no close request";
        EXPECT_EQ(desktop.program.wait_for_exit(exit_limit), 0);
    }
}

// A first digit typed in the data entry waits for a second one; a pause of a second on the real clock ends
// it, as Enter does in a script, whose clock stands still. The keys come from the real keyboard's events.
TEST_F(DesktopApp, APauseAfterATypedDigitTakesTheNumber) {
    constexpr Button enter_data{id_EnterData, Rect::from_size(339, 365, 229, 35)};
    constexpr Button enter_change{id_View, Rect::from_size(318, 310, 310, 60)};
    const std::vector<Bitmap> screens =
        headless_screens_after({"button " + std::to_string(enter_data.id),
                                "button " + std::to_string(enter_change.id), "key 7\nkey 1\nkey Return"});
    ASSERT_EQ(screens.size(), 4u);

    Desktop desktop(m_data);
    ASSERT_FALSE(desktop.window.empty()) << "no window appeared";
    ASSERT_TRUE(desktop.display.click(desktop.window, centre_on_screen(enter_data)));
    ASSERT_TRUE(desktop.shows(screens[1], "entry-date"));
    ASSERT_TRUE(desktop.display.click(desktop.window, centre_on_screen(enter_change)));
    ASSERT_TRUE(desktop.shows(screens[2], "entry"));
    ASSERT_TRUE(desktop.display.press_key(desktop.window, "7"));
    ASSERT_TRUE(desktop.display.press_key(desktop.window, "1"));
    EXPECT_TRUE(desktop.shows(screens[3], "entry-typed"));
}
