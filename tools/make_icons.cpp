// Writes the program's icon as the PNG files of a desktop icon theme: the 32 x 32 icon "TN" and copies
// enlarged by whole factors, in OUTPUT/SIZExSIZE/apps/pelk-analyzer.png.

#include "platform/Png.h"
#include "resources/PictureResources.h"
#include "shell/ResourcePictures.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUTPUT-FOLDER\n");
        return 2;
    }
    const platform::Icon icon = IconOf(IconTN());
    for (int factor : platform::icon_theme_factors) {
        const std::string size = std::to_string(icon.picture.width() * factor);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (size + "x" + size) / "apps";
        std::error_code made;
        std::filesystem::create_directories(folder, made);
        if (made) {
            std::fprintf(stderr, "%s: %s\n", folder.c_str(), made.message().c_str());
            return 1;
        }
        if (auto written = platform::write_png(folder / "pelk-analyzer.png", enlarged(icon, factor));
            !written) {
            std::fprintf(stderr, "%s\n", written.error().reason.c_str());
            return 1;
        }
    }
    return 0;
}
