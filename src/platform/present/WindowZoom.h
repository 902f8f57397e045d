#pragma once

namespace platform {

struct ZoomArea {
    int width = 0;
    int height = 0;
};

// Room kept for what the window manager puts around a window (title bar and borders), which is not known
// before the window is shown.
inline constexpr ZoomArea frame_allowance{8, 44};

// The largest whole zoom at which a screen of that size, with its frame, fits the usable area of the
// display; at least 1. Where the frame's size is known, it stands in for the allowance.
int largest_fitting_zoom(ZoomArea usable, ZoomArea screen, ZoomArea frame = frame_allowance);

} // namespace platform
