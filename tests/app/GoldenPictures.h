#pragma once

#include <string>

// Compares a picture the test made with the committed golden picture tests/golden/NAME.png, pixel for
// pixel. With PELK_UPDATE_GOLDENS=1 in the environment it writes the golden instead (tools/make-goldens.sh),
// to be looked at before it is committed. Returns the reason of a mismatch, empty when they are equal.
std::string CompareWithGolden(const std::string& madeFile, const std::string& name);

// A file name for a picture a test makes, in a folder of its own.
std::string MadePicturePath(const std::string& name);
