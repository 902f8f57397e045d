#include "platform/window/WindowPicture.h"

#include "platform/Png.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {

std::string write_client_picture(const std::filesystem::path& file, const WindowSystem& system,
                                 const Window& window) {
    const Point origin = window.client_origin();
    return write_png(file, system.screen(), window.client_rect().translated(origin.x, origin.y));
}

} // namespace platform
