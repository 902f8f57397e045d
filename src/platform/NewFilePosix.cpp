/*
 * Mode "x" makes the open fail when the name already exists.
 */
#include "platform/NewFile.h"

namespace platform {

std::FILE* open_new_file(const std::filesystem::path& file) {
    return std::fopen(file.c_str(), "wbx");
}

} // namespace platform
