#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// A path from UTF-8 text, as the command line and scripts give it. A path made from a plain string reads
// it in the system's narrow encoding, which on Windows is not UTF-8; the other way, path::string() gives
// UTF-8 on both systems.
inline std::filesystem::path path_from_utf8(std::string_view text) {
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

} // namespace platform
