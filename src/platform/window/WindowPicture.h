#pragma once

#include "base/Result.h"

#include <filesystem>
#include <string>

namespace platform {

class Window;
class WindowSystem;

// The client area of a window as the screen shows it, written as a PNG file: the picture of a window that
// a script's `shot` takes and a user saves.
base::Result<> write_client_picture(const std::filesystem::path& file, const WindowSystem& system,
                                    const Window& window);

// The same picture in a new file in `folder`, named after `stem` as write_new_png names it.
base::Result<std::filesystem::path> write_new_client_picture(const std::filesystem::path& folder,
                                                             const std::string& stem,
                                                             const WindowSystem& system,
                                                             const Window& window);

} // namespace platform
