#pragma once

#include "platform/window/Icon.h"

#include <cstdint>
#include <vector>

struct SDL_Window;

namespace platform {

// An icon picture as X11 wants it: 0xAARRGGBB, rows top first.
struct ArgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The icon's pixels, those where the screen shows through fully transparent and the others opaque.
ArgbPicture argb_picture(const Icon& icon);

// Gives an X11 window the icon in every size the icon theme has it (_NET_WM_ICON), so that the window
// manager picks the size it shows rather than scaling one; SDL gives a window one size only. Does nothing
// when the window is not on X11.
void set_x11_icons(SDL_Window* window, const Icon& icon);

} // namespace platform
