#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// Every byte of a file; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

// Writes `text` as the whole of a file, making its folder first.
void write_file(const std::filesystem::path& path, const std::string& text);

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

} // namespace test_support
