/*
 * Cuts a window's client area out of the system's screen image and passes it to the PNG writers.
 * The pixels come from the whole screen, so a window or menu lying over the client area is in the
 * picture, and nothing is painted first.
 */
#include "platform/window/WindowPicture.h"

#include "platform/Png.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {

namespace {

Rect client_area_on_screen(const Window& window) {
    // client_rect starts at (0, 0), so moving it by the origin gives its place on the screen.
    const Point origin = window.client_origin();
    return window.client_rect().translated(origin.x, origin.y);
}

} // namespace

base::Result<> write_client_picture(const std::filesystem::path& file, const WindowSystem& system,
                                    const Window& window) {
    return write_png(file, system.screen(), client_area_on_screen(window));
}

base::Result<std::filesystem::path> write_new_client_picture(const std::filesystem::path& folder,
                                                             const std::string& stem,
                                                             const WindowSystem& system,
                                                             const Window& window) {
    return write_new_png(folder, stem, system.screen(), client_area_on_screen(window));
}

} // namespace platform
