#pragma once

#include <filesystem>
#include <string>

namespace test_support {

struct CapturedRun {
    int status = -1; // as run_shell gives it
    std::string out; // standard output
    std::string err; // standard error
};

// A command line run through the shell, its standard output and standard error caught apart in files of
// `folder`; standard output goes to `out` instead when one is given, and is then not read back.
CapturedRun run_captured(const std::string& command, const std::filesystem::path& folder,
                         const std::filesystem::path& out = {});

} // namespace test_support
