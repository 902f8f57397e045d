#pragma once

#include <string>

// Compares a picture the test made with the committed golden picture tests/golden/NAME.png by their decoded
// pixels (see test_support::compare_with_golden, also for PELK_UPDATE_GOLDENS). Returns the reason of a
// mismatch, empty when they are equal.
std::string CompareWithGolden(const std::string& madeFile, const std::string& name);

// A file name for a picture a test makes, in a folder of its own.
std::string MadePicturePath(const std::string& name);
