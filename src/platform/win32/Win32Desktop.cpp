// The desktop face's window on Windows: the Win32 presenter, linked into the program, stands where Linux
// loads its desktop module.
#include "platform/present/DesktopLoader.h"
#include "platform/win32/Win32Presenter.h"

namespace platform {

base::Result<DesktopOpened> open_desktop(const DesktopRequest& request) {
    return Win32Presenter::open(request);
}

// Windows always has a desktop to show a window on.
base::Result<> display_reachable() {
    return {};
}

} // namespace platform
