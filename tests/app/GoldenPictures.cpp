/*
 * Turns a picture's bare name into two paths, the committed golden under the source tree and the
 * test's own file, and compares made pictures with their goldens.
 */
#include "app/GoldenPictures.h"

#include "support/GoldenPicture.h"

#include <filesystem>

namespace {

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(PELK_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

} // namespace

std::string MadePicturePath(const std::string& name) {
    return (test_support::made_pictures_folder() / (name + ".png")).string();
}

std::string CompareWithGolden(const std::string& madeFile, const std::string& name) {
    return test_support::compare_with_golden(madeFile, GoldenPath(name));
}
