#include "platform/present/WindowZoom.h"

#include <algorithm>

namespace platform {

int largest_fitting_zoom(ZoomArea usable, ZoomArea screen) {
    const int across = (usable.width - frame_allowance.width) / screen.width;
    const int down = (usable.height - frame_allowance.height) / screen.height;
    return std::max(1, std::min(across, down));
}

} // namespace platform
