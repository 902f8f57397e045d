/*
 * Divides what the frame leaves of the usable area by the screen, rounding down: (1366 - 8) / 640
 * gives 2.
 */
#include "platform/present/WindowZoom.h"

#include <algorithm>

namespace platform {

int largest_fitting_zoom(ZoomArea usable, ZoomArea screen, ZoomArea frame) {
    const int across = (usable.width - frame.width) / screen.width;
    const int down = (usable.height - frame.height) / screen.height;
    // The tighter direction decides; the 1 also covers an area smaller than the frame.
    return std::max(1, std::min(across, down));
}

} // namespace platform
