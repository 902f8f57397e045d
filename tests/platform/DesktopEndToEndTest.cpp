// The desktop face in a real window: platform_demo under a virtual X server (Xvfb), a click on its Count
// button with xdotool, and the window's pixels read back with xwd, compared with the headless picture
// of the same click. Needs Xvfb, xdotool and xwd (tools/install-deps.sh installs them).
#include "DemoWindow.h"
#include "HeadlessPresenter.h"
#include "Png.h"
#include "PushButton.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using platform::Bitmap;
using platform::Color;
using platform::Point;

// A process this test started; it is ended when the test is done with it.
class Child {
  public:
    explicit Child(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        if (posix_spawnp(&m_pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
    }
    ~Child() {
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return m_pid > 0; }
    // The exit status once it has ended within the time given.
    std::optional<int> wait_for_exit(std::chrono::milliseconds limit) {
        for (auto waited = 0ms; !m_status && waited < limit; waited += 50ms) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(50ms);
        }
        return m_status;
    }

  private:
    pid_t m_pid = -1;
    std::optional<int> m_status;
};

// What a command prints on standard output, empty when it fails.
std::string output_of(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return output;
    char buffer[65536];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    return pclose(pipe) == 0 ? output : std::string();
}

bool have(const char* program) {
    return !output_of(std::string("command -v ") + program).empty();
}

std::uint32_t big_endian(const std::string& data, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

// An xwd dump of a 24-bit TrueColor window: a header of big-endian words, the window's name, the colour
// map, then 32-bit pixels with the byte order the header tells.
std::optional<Bitmap> read_xwd(const std::string& data) {
    if (data.size() < 100 || big_endian(data, 4) != 7 || big_endian(data, 8) != 2 ||
        big_endian(data, 44) != 32)
        return std::nullopt;
    const std::uint32_t header = big_endian(data, 0), width = big_endian(data, 16),
                        height = big_endian(data, 20);
    const std::uint32_t lsb_first = big_endian(data, 28) == 0, line = big_endian(data, 48);
    const std::size_t pixels = header + 12 * static_cast<std::size_t>(big_endian(data, 76));
    if (data.size() < pixels + static_cast<std::size_t>(line) * height)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = pixels + static_cast<std::size_t>(y) * line + 4 * x;
            std::uint32_t value = 0;
            for (std::size_t i = 0; i < 4; ++i) {
                const auto byte = static_cast<unsigned char>(data[at + (lsb_first ? 3 - i : i)]);
                value = value << 8 | byte;
            }
            bitmap.set_pixel(static_cast<int>(x), static_cast<int>(y),
                             {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                              static_cast<std::uint8_t>(value)});
        }
    }
    return bitmap;
}

int pixels_differing(const Bitmap& a, const Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// The headless screen after the same click.
Bitmap headless_screen_after_click(int button) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    DemoWindow& window = system.show(std::make_unique<DemoWindow>(system));
    const Point center = window.button(button)->screen_center();
    system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseDown, center.x, center.y));
    system.post_input(platform::InputEvent::mouse(platform::InputEventType::MouseUp, center.x, center.y));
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

    int display_pipe[2];
    ASSERT_EQ(pipe(display_pipe), 0);
    Child xvfb({"Xvfb", "-displayfd", std::to_string(display_pipe[1]), "-screen", "0", "640x480x24",
                "-nolisten", "tcp"});
    close(display_pipe[1]);
    ASSERT_TRUE(xvfb.started());
    std::string display;
    char c;
    while (read(display_pipe[0], &c, 1) == 1 && c != '\n')
        display += c;
    close(display_pipe[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb gave no display";
    setenv("DISPLAY", (":" + display).c_str(), 1);
    // In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit; the window
    // system's own code is leak-checked in this process by the other tests.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);

    Child demo({PLATFORM_DEMO, "--scale", "1"});
    ASSERT_TRUE(demo.started());
    const std::string window =
        output_of("timeout 20 xdotool search --sync --name '^Platform Demo$' | head -n 1");
    ASSERT_FALSE(window.empty()) << "no window appeared";
    const std::string id = window.substr(0, window.find('\n'));

    const Point count = button_center(DemoWindow::id_Count);
    ASSERT_EQ(output_of("xdotool mousemove --window " + id + " " + std::to_string(count.x) + " " +
                        std::to_string(count.y) + " click 1 && echo clicked"),
              "clicked\n");

    const Bitmap expected = headless_screen_after_click(DemoWindow::id_Count);
    std::optional<Bitmap> shown;
    for (auto waited = 0ms; waited < 10s; waited += 100ms) {
        shown = read_xwd(output_of("xwd -silent -id " + id));
        if (shown && pixels_differing(*shown, expected) == 0)
            break;
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(shown.has_value()) << "xwd gave no picture";
    const int differing = pixels_differing(*shown, expected);
    if (differing > 0) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        (void)platform::write_png(folder / "desktop-shown.png", *shown);
        (void)platform::write_png(folder / "desktop-expected.png", expected);
    }
    EXPECT_EQ(differing, 0) << "the real window differs; see desktop-shown.png and desktop-expected.png in "
                            << std::filesystem::temp_directory_path();

    const Point exit = button_center(DemoWindow::id_Exit);
    output_of("xdotool mousemove --window " + id + " " + std::to_string(exit.x) + " " +
              std::to_string(exit.y) + " click 1");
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
