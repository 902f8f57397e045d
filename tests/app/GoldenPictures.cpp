#include "GoldenPictures.h"

#include "Png.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

std::filesystem::path GoldenPath(const std::string& name) {
    return std::filesystem::path(PELK_SOURCE_DIR) / "tests" / "golden" / (name + ".png");
}

bool Updating() {
    const char* update = std::getenv("PELK_UPDATE_GOLDENS");
    return update && std::string(update) == "1";
}

} // namespace

std::string MadePicturePath(const std::string& name) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("pelk-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

std::string CompareWithGolden(const std::string& madeFile, const std::string& name) {
    std::string error;
    std::optional<platform::Bitmap> made = platform::read_png(madeFile, error);
    if (!made)
        return "the test made no picture: " + error;
    if (Updating()) {
        std::filesystem::create_directories(GoldenPath(name).parent_path());
        std::filesystem::copy_file(madeFile, GoldenPath(name),
                                   std::filesystem::copy_options::overwrite_existing);
        return {};
    }
    std::optional<platform::Bitmap> golden = platform::read_png(GoldenPath(name), error);
    if (!golden)
        return "no golden picture " + GoldenPath(name).string() + ": " + error;
    if (made->width() != golden->width() || made->height() != golden->height())
        return "size " + std::to_string(made->width()) + "x" + std::to_string(made->height()) + ", golden " +
               std::to_string(golden->width()) + "x" + std::to_string(golden->height());
    int differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < made->height(); ++y) {
        for (int x = 0; x < made->width(); ++x) {
            if (made->pixel(x, y) != golden->pixel(x, y)) {
                if (differing++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        }
    }
    if (differing == 0)
        return {};
    return std::to_string(differing) + " pixels differ from " + GoldenPath(name).string() +
           ", the first at (" + std::to_string(firstX) + ", " + std::to_string(firstY) +
           "); the picture made is " + madeFile;
}
