// Compares PNG pictures by their decoded pixels, for the tests that check files made by scripts and by the
// install.
//   compare_pictures A.png B.png              the same size and every pixel the same
//   compare_pictures --enlarged N A.png B.png B is A enlarged N times, each pixel an N x N square
//   compare_pictures --folders A B            the same PNG names in both folders, each pair the same
// Prints what differs and exits 1; exits 2 when a picture cannot be read.

#include "platform/Png.h"
#include "support/GoldenPicture.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

std::optional<platform::Bitmap> read(const fs::path& file) {
    auto bitmap = platform::read_png(file);
    if (!bitmap) {
        std::fprintf(stderr, "%s\n", bitmap.error().reason.c_str());
        return std::nullopt;
    }
    return std::move(*bitmap);
}

int compare_files(const fs::path& a, const fs::path& b, int factor) {
    std::optional<platform::Bitmap> small = read(a);
    std::optional<platform::Bitmap> large = read(b);
    if (!small || !large)
        return 2;
    const platform::Bitmap expected = platform::enlarged(platform::Icon{*small, {}}, factor).picture;
    const std::string reason = test_support::picture_difference(*large, expected);
    if (reason.empty())
        return 0;
    std::fprintf(stderr, "%s differs from %s: %s\n", b.c_str(), a.c_str(), reason.c_str());
    return 1;
}

std::set<std::string> pictures_in(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".png")
            names.insert(entry.path().filename().string());
    if (error)
        std::fprintf(stderr, "%s: %s\n", folder.c_str(), error.message().c_str());
    return names;
}

int compare_folders(const fs::path& a, const fs::path& b) {
    const std::set<std::string> in_a = pictures_in(a);
    const std::set<std::string> in_b = pictures_in(b);
    int status = in_a.empty() ? 1 : 0;
    if (in_a.empty())
        std::fprintf(stderr, "%s holds no pictures\n", a.c_str());
    for (const std::string& name : in_a) {
        if (!in_b.contains(name)) {
            std::fprintf(stderr, "%s is missing from %s\n", name.c_str(), b.c_str());
            status = std::max(status, 1);
        } else {
            status = std::max(status, compare_files(a / name, b / name, 1));
        }
    }
    for (const std::string& name : in_b) {
        if (!in_a.contains(name)) {
            std::fprintf(stderr, "%s is in %s only\n", name.c_str(), b.c_str());
            status = std::max(status, 1);
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (argc == 4 && mode == "--folders")
        return compare_folders(argv[2], argv[3]);
    if (argc == 5 && mode == "--enlarged") {
        const std::string_view text = argv[2];
        int factor = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
        if (error == std::errc{} && end == text.data() + text.size() && factor >= 1)
            return compare_files(argv[3], argv[4], factor);
    }
    if (argc == 3 && !mode.starts_with("--"))
        return compare_files(argv[1], argv[2], 1);
    std::fprintf(stderr, "usage: compare_pictures [--enlarged N] A.png B.png | --folders A B\n");
    return 2;
}
