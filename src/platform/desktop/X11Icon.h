#pragma once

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

// Gives an X11 window its icon in every size given (_NET_WM_ICON), where SDL gives it one; does nothing
// when the window is not on X11.
void set_x11_icons(SDL_Window* window, const std::vector<ArgbPicture>& sizes);

} // namespace platform
