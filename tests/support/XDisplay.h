#pragma once

// What the desktop end-to-end tests need to run a program in a real window: a virtual X server (Xvfb), and
// the window's pixels read back with xwd.
#include "platform/Bitmap.h"
#include "platform/Rect.h"
#include "support/ChildProcess.h"

#include <chrono>
#include <optional>
#include <string>

namespace test_support {

// An xwd dump of a 24-bit TrueColor window as a bitmap; nothing when it is not one.
std::optional<platform::Bitmap> read_xwd(const std::string& data);

// How many pixels of two bitmaps differ; all of them when the sizes differ.
int pixels_differing(const platform::Bitmap& a, const platform::Bitmap& b);

// A virtual X server in 24-bit colour, of 640 x 480 pixels unless asked for another size, for as long as
// this lives. DISPLAY points to it meanwhile, so that the programs the test starts show their windows there.
class XDisplay {
  public:
    explicit XDisplay(int width = 640, int height = 480);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Empty when the server did not start.
    const std::string& name() const { return m_name; }

    // The id of a window whose name matches the regular expression, once one is shown within the time
    // given; empty when none is. A window may exist unmapped before it is shown, or be made anew.
    std::string wait_for_window(const std::string& name_pattern, std::chrono::seconds limit) const;
    // The window's pixels, or nothing when xwd cannot read them (e.g. the window is not mapped yet).
    std::optional<platform::Bitmap> picture_of(const std::string& window) const;
    // Polls the window until it shows the expected picture or the time is up; returns the last picture.
    std::optional<platform::Bitmap> wait_for_picture(const std::string& window,
                                                     const platform::Bitmap& expected,
                                                     std::chrono::seconds limit) const;
    // A left click at a point of the window.
    bool click(const std::string& window, platform::Point point) const;
    // A key pressed and released in the window, which takes the keyboard focus first; named as xdotool
    // names keys ("7", "Return", "Page_Up").
    bool press_key(const std::string& window, const std::string& key) const;
    // What a window manager sends when the user clicks the close button of the window's frame: a
    // WM_DELETE_WINDOW client message, if the window says among its WM_PROTOCOLS that it takes one.
    bool send_close_request(const std::string& window) const;

  private:
    std::optional<Child> m_server;
    std::string m_name;
    std::optional<std::string> m_previous_display;
    std::optional<std::string> m_previous_asan_options;
};

} // namespace test_support
