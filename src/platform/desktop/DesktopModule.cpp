// The entry of the desktop module, which open_desktop() looks up by name after loading it.
#include "platform/desktop/DesktopPresenter.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) void
platform_open_desktop(const platform::DesktopRequest& request,
                      base::Result<platform::DesktopOpened>& opened) {
    opened = platform::DesktopPresenter::open(request);
}

static_assert(std::is_same_v<decltype(platform_open_desktop), platform::OpenDesktopFunction>);
