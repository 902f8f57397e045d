#include "platform/desktop/X11Icon.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

void set_x11_icons(SDL_Window* window, const std::vector<ArgbPicture>& sizes) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // A property of format 32 is an array of longs to Xlib, whatever their width.
    std::vector<unsigned long> property;
    for (const ArgbPicture& picture : sizes) {
        property.push_back(static_cast<unsigned long>(picture.width));
        property.push_back(static_cast<unsigned long>(picture.height));
        property.insert(property.end(), picture.pixels.begin(), picture.pixels.end());
    }
    Display* display = info.info.x11.display;
    const Atom net_wm_icon = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, info.info.x11.window, net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(property.data()),
                    static_cast<int>(property.size()));
    XFlush(display);
}

} // namespace platform
