/*
 * Converts icons to 32-bit pixels with alpha and hands an X11 window the whole set of sizes in one
 * property. The sizes come from enlarging the same icon by each theme factor.
 */
#include "platform/desktop/X11Icon.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace platform {

ArgbPicture argb_picture(const Icon& icon) {
    const Bitmap& picture = icon.picture;
    ArgbPicture argb{picture.width(), picture.height(), {}};
    argb.pixels.reserve(static_cast<std::size_t>(argb.width) * argb.height);
    for (int y = 0; y < argb.height; ++y) {
        for (int x = 0; x < argb.width; ++x) {
            const Color color = picture.pixel(x, y);
            const std::uint32_t alpha = icon.is_transparent(x, y) ? 0 : 255;
            // Alpha goes in the top byte: an opaque pixel of red 0x12, green 0x34 and blue 0x56
            // becomes 0xFF123456.
            argb.pixels.push_back(alpha << 24 | std::uint32_t{color.red} << 16 |
                                  std::uint32_t{color.green} << 8 | color.blue);
        }
    }
    return argb;
}

void set_x11_icons(SDL_Window* window, const Icon& icon) {
    SDL_SysWMinfo info;
    // SDL wants the caller's version filled in before the call, to know which layout of the struct
    // it may write.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // A property of format 32 is an array of longs to Xlib, whatever their width: width, height, then the
    // pixels, for each size in turn.
    std::vector<unsigned long> property;
    for (int factor : icon_theme_factors) {
        const ArgbPicture picture = argb_picture(enlarged(icon, factor));
        property.push_back(static_cast<unsigned long>(picture.width));
        property.push_back(static_cast<unsigned long>(picture.height));
        property.insert(property.end(), picture.pixels.begin(), picture.pixels.end());
    }
    Display* display = info.info.x11.display;
    const Atom net_wm_icon = XInternAtom(display, "_NET_WM_ICON", False);
    XChangeProperty(display, info.info.x11.window, net_wm_icon, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(property.data()),
                    static_cast<int>(property.size()));
    // Xlib buffers requests; flushing sends the property now rather than with some later call.
    XFlush(display);
}

} // namespace platform
