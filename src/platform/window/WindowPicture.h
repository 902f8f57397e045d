#pragma once

#include <filesystem>
#include <string>

namespace platform {

class Window;
class WindowSystem;

// The client area of a window as the screen shows it, written as a PNG file: the picture of a window that
// a script's `shot` takes and a user saves. Returns the reason it failed, empty on success.
[[nodiscard]] std::string write_client_picture(const std::filesystem::path& file, const WindowSystem& system,
                                               const Window& window);

} // namespace platform
