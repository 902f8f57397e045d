#include "GoldenPictures.h"

#include "GoldenPicture.h"

#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(PELK_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

} // namespace

std::string MadePicturePath(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelk-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

std::string CompareWithGolden(const std::string& madeFile, const std::string& name) {
    return test_support::compare_with_golden(madeFile, GoldenPath(name));
}
