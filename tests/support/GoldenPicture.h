#pragma once

// Pictures are compared as pictures: two PNG files are equal when they decode to the same pixels, whatever
// their bytes (palette or RGB, compression).
#include "platform/Bitmap.h"

#include <filesystem>
#include <string>

namespace test_support {

// Empty when the two pictures are equal; otherwise their sizes, or how many pixels differ and the first
// of them (top row first) with its colour in each.
std::string picture_difference(const platform::Bitmap& made, const platform::Bitmap& expected);

// Empty when the picture the test made decodes to the pixels of the golden picture; otherwise why not,
// naming both files. With PELK_UPDATE_GOLDENS=1 in the environment it writes the golden instead, but only
// when it is missing or its pixels differ, so that an unchanged picture keeps its committed bytes
// (tools/make-goldens.sh; look at each changed golden before committing it).
std::string compare_with_golden(const std::filesystem::path& made, const std::filesystem::path& golden);

// The folder of the pictures the tests make (tests/made-pictures in the build tree), kept after the run for a
// look at them; each run writes over the last one's.
std::filesystem::path made_pictures_folder();

} // namespace test_support
