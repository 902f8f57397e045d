/*
 * Decodes two pictures and tells in words where they part, an empty text standing for equality.
 * compare_with_golden reads both files and hands the bitmaps to picture_difference; a golden that
 * cannot be read becomes a difference too. Only when there is a difference does the environment
 * decide between reporting it and copying the made file over the golden.
 */
#include "support/GoldenPicture.h"

#include "platform/Png.h"

#include <cstdlib>
#include <optional>

namespace test_support {

namespace {

std::string size_text(const platform::Bitmap& bitmap) {
    return std::to_string(bitmap.width()) + "x" + std::to_string(bitmap.height());
}

std::string colour_text(platform::Color c) {
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

bool updating() {
    const char* update = std::getenv("PELK_UPDATE_GOLDENS");
    return update && std::string(update) == "1";
}

} // namespace

std::string picture_difference(const platform::Bitmap& made, const platform::Bitmap& expected) {
    if (made.width() != expected.width() || made.height() != expected.height())
        return "size " + size_text(made) + ", expected " + size_text(expected);
    long differing = 0;
    // Filled by the first differing pixel alone: the `&&` lets `differing++` run only where the
    // pixels differ, and it yields 0 just once.
    std::string first;
    for (int y = 0; y < made.height(); ++y)
        for (int x = 0; x < made.width(); ++x)
            if (made.pixel(x, y) != expected.pixel(x, y) && differing++ == 0)
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                        colour_text(made.pixel(x, y)) + ", expected " + colour_text(expected.pixel(x, y));
    if (differing == 0)
        return {};
    return std::to_string(differing) + " pixels differ, the first at " + first;
}

std::string compare_with_golden(const std::filesystem::path& made, const std::filesystem::path& golden) {
    const auto made_picture = platform::read_png(made);
    if (!made_picture)
        return "the test made no picture: " + made_picture.error().reason;
    const auto golden_picture = platform::read_png(golden);
    const std::string difference = golden_picture ? picture_difference(*made_picture, *golden_picture)
                                                  : "no golden picture: " + golden_picture.error().reason;
    if (difference.empty())
        return {};
    // Reached only with a readable made picture, so a test that made none still fails while
    // updating.
    if (updating()) {
        std::filesystem::create_directories(golden.parent_path());
        // Copying the file, not encoding the bitmap again, keeps the made picture's exact bytes.
        std::filesystem::copy_file(made, golden, std::filesystem::copy_options::overwrite_existing);
        return {};
    }
    return made.string() + " against " + golden.string() + ": " + difference;
}

std::filesystem::path made_pictures_folder() {
    const std::filesystem::path folder = PELK_MADE_PICTURES;
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace test_support
