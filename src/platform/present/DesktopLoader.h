#pragma once

#include "base/Result.h"
#include "platform/present/Presenter.h"

#include <memory>
#include <string>

namespace platform {

// What a real window is opened with.
struct DesktopRequest {
    std::string title;
    // The program's name to the desktop: X11's WM_CLASS, the Wayland app id; the name of its desktop entry.
    std::string application_id;
    // The zoom: 0 takes the largest that fits the display, and a larger one than fits is lowered to that.
    int scale = 0;
};

struct DesktopOpened {
    std::unique_ptr<Presenter> presenter;
    int scale = 0; // the zoom the window has
};

// The desktop presenter lives in a module of its own, with SDL2 and the display libraries behind it, so
// that a run that never opens a real window never loads them. This loads the module, found beside the
// program or in the program's library folder, and opens the window.
base::Result<DesktopOpened> open_desktop(const DesktopRequest& request);

// Whether a real window may be opened, judged from the environment alone; it may not, and the failure says
// why, when neither DISPLAY nor WAYLAND_DISPLAY names a display and SDL_VIDEODRIVER asks for no other driver.
base::Result<> display_reachable();

// What the module exports, by that name: it sets opened to the window opened for the request, or to why
// there is none.
using OpenDesktopFunction = void(const DesktopRequest& request, base::Result<DesktopOpened>& opened);
inline constexpr const char* open_desktop_symbol = "platform_open_desktop";

} // namespace platform
