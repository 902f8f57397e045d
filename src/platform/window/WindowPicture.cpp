#include "WindowPicture.h"

#include "Png.h"
#include "Window.h"
#include "WindowSystem.h"

namespace platform {

std::string write_client_picture(const std::filesystem::path& file, const WindowSystem& system,
                                 const Window& window) {
    const Point origin = window.client_origin();
    return write_png(file, system.screen(), window.client_rect().translated(origin.x, origin.y));
}

} // namespace platform
