#pragma once

#include <cstdio>
#include <filesystem>

namespace platform {

// A file made for writing bytes, which must not exist yet: made exclusively, as O_CREAT | O_EXCL, so that
// nothing in its place (a file, or a symbolic link planted there) is written through. Null when it cannot
// be made, with errno saying why: EEXIST when the name is taken. Each system fills it with its own calls
// (NewFilePosix.cpp, NewFileWindows.cpp).
std::FILE* open_new_file(const std::filesystem::path& file);

} // namespace platform
