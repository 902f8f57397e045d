/*
 * Starts Xvfb on a display number the server picks itself, points the environment to it, and
 * drives windows there through shell tools and Xlib. The constructor waits for that number, which
 * gives the display its name. A test then takes a window id from wait_for_window and passes it to
 * the other calls, whose pictures come as xwd dumps through read_xwd. The destructor puts back the
 * two environment variables saved at the start.
 */
#include "support/XDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace test_support {

using namespace std::chrono_literals;
using platform::Bitmap;

namespace {

// Needs four bytes from `at` on; the cast to unsigned keeps bytes of 0x80 and above from being
// sign-extended into the higher bits.
std::uint32_t big_endian(const std::string& data, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(data[at + i]);
    return value;
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

} // namespace

// A header of big-endian words, the window's name, the colour map, then 32-bit pixels with the byte
// order the header tells.
std::optional<Bitmap> read_xwd(const std::string& data) {
    // An xwd header has 100 fixed bytes; only file version 7, the ZPixmap format (2) and 32 bits a
    // pixel are taken, and the loop below relies on the last for its four-byte steps.
    if (data.size() < 100 || big_endian(data, 4) != 7 || big_endian(data, 8) != 2 ||
        big_endian(data, 44) != 32)
        return std::nullopt;
    const std::uint32_t header = big_endian(data, 0), width = big_endian(data, 16),
                        height = big_endian(data, 20);
    const std::uint32_t lsb_first = big_endian(data, 28) == 0, line = big_endian(data, 48);
    // The header size already counts the window's name, and a colour map entry takes 12 bytes:
    // with a header of 107 bytes and 256 entries the pixels start at 107 + 3072 = 3179.
    const std::size_t pixels = header + 12 * static_cast<std::size_t>(big_endian(data, 76));
    if (data.size() < pixels + static_cast<std::size_t>(line) * height)
        return std::nullopt;
    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = pixels + static_cast<std::size_t>(y) * line + 4 * x;
            std::uint32_t value = 0;
            // Most significant byte first: the hex bytes 33 22 11 00 of a little-endian dump are
            // taken from the last to the first and give 0x00112233, so red 0x11, green 0x22, blue
            // 0x33.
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

XDisplay::XDisplay(int width, int height)
    : m_previous_display(environment("DISPLAY")), m_previous_asan_options(environment("ASAN_OPTIONS")) {
    int display_pipe[2];
    if (pipe(display_pipe) != 0)
        return;
    m_server.emplace(std::vector<std::string>{
        "Xvfb", "-displayfd", std::to_string(display_pipe[1]), "-screen", "0",
        std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp", "-noreset"});
    // The server holds its own copy of the write end. With this one left open, the read below
    // would wait for ever if the server ended without writing a number.
    close(display_pipe[1]);
    std::string number;
    char c;
    while (m_server->started() && read(display_pipe[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(display_pipe[0]);
    if (number.empty())
        return;
    m_name = ":" + number;
    setenv("DISPLAY", m_name.c_str(), 1);
    // In a sanitizer build the X, D-Bus and GL libraries leave allocations behind at exit; the window
    // system's own code is leak-checked by the headless tests.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
}

XDisplay::~XDisplay() {
    restore("DISPLAY", m_previous_display);
    restore("ASAN_OPTIONS", m_previous_asan_options);
}

std::string XDisplay::wait_for_window(const std::string& name_pattern, std::chrono::seconds limit) const {
    // The ids come one to a line and the first is taken; a time-out leaves the output empty, and
    // so the result.
    const std::string found = output_of("timeout " + std::to_string(limit.count()) +
                                        " xdotool search --sync --onlyvisible --name " +
                                        shell_quoted(name_pattern) + " | head -n 1");
    return found.substr(0, found.find('\n'));
}

std::optional<Bitmap> XDisplay::picture_of(const std::string& window) const {
    return read_xwd(output_of("xwd -silent -id " + shell_quoted(window)));
}

std::optional<Bitmap> XDisplay::wait_for_picture(const std::string& window, const Bitmap& expected,
                                                 std::chrono::seconds limit) const {
    std::optional<Bitmap> shown;
    // Only the sleeps are counted: a limit of 2 s allows up to 20 pictures, and a limit of zero
    // takes none.
    for (auto waited = 0ms; waited < limit; waited += 100ms) {
        shown = picture_of(window);
        if (shown && pixels_differing(*shown, expected) == 0)
            break;
        std::this_thread::sleep_for(100ms);
    }
    return shown;
}

bool XDisplay::click(const std::string& window, platform::Point point) const {
    // output_of gives back text alone, so the echo after `&&` is what tells success from failure.
    return output_of("xdotool mousemove --window " + shell_quoted(window) + " " + std::to_string(point.x) +
                     " " + std::to_string(point.y) + " click 1 && echo clicked") == "clicked\n";
}

bool XDisplay::press_key(const std::string& window, const std::string& key) const {
    return output_of("xdotool windowfocus --sync " + shell_quoted(window) + " key " + shell_quoted(key) +
                     " && echo pressed") == "pressed\n";
}

bool XDisplay::send_close_request(const std::string& window) const {
    Display* display = XOpenDisplay(m_name.c_str());
    if (!display)
        return false;
    // The id must be in decimal, as xdotool prints it; std::stoul throws on an empty text.
    const auto id = static_cast<Window>(std::stoul(window));
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);
    Atom* offered = nullptr;
    int count = 0;
    bool takes_it = false;
    if (XGetWMProtocols(display, id, &offered, &count)) {
        for (int i = 0; i < count; ++i)
            takes_it = takes_it || offered[i] == delete_window;
        XFree(offered);
    }
    if (takes_it) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = id;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(delete_window);
        event.xclient.data.l[1] = CurrentTime;
        // With no event mask the server hands the message to the client that made the window.
        takes_it = XSendEvent(display, id, False, NoEventMask, &event) != 0;
        // Waits until the server has handled the event before the connection closes.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return takes_it;
}

} // namespace test_support
