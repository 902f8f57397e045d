// Writes the program's icon as a Windows icon file (.ico) for the Windows program's resources: the 32 x 32
// icon "TN" and the copies of the icon theme, enlarged by whole factors, each image a PNG (which Windows
// takes in icon files from Vista on).

#include "platform/Png.h"
#include "resources/PictureResources.h"
#include "shell/ResourcePictures.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::size_t value) {
    put16(out, static_cast<unsigned>(value & 0xffff));
    put16(out, static_cast<unsigned>(value >> 16));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_windows_icon OUTPUT.ico\n");
        return 2;
    }
    const platform::Icon icon = IconOf(IconTN());
    std::vector<std::vector<std::uint8_t>> images;
    std::vector<int> sizes;
    for (int factor : platform::icon_theme_factors) {
        auto png = platform::encode_png(enlarged(icon, factor));
        if (!png) {
            std::fprintf(stderr, "make_windows_icon: %s\n", png.error().reason.c_str());
            return 1;
        }
        images.push_back(std::move(*png));
        sizes.push_back(icon.picture.width() * factor);
    }
    // The directory (reserved, type 1 for icons, the count), an entry for each image, then the images.
    std::vector<std::uint8_t> file;
    put16(file, 0);
    put16(file, 1);
    put16(file, static_cast<unsigned>(images.size()));
    std::size_t offset = 6 + 16 * images.size();
    for (std::size_t k = 0; k < images.size(); ++k) {
        const auto side = static_cast<std::uint8_t>(sizes[k] >= 256 ? 0 : sizes[k]); // 0 stands for 256
        file.insert(file.end(), {side, side, 0, 0});
        put16(file, 1);  // colour planes
        put16(file, 32); // bits a pixel
        put32(file, images[k].size());
        put32(file, offset);
        offset += images[k].size();
    }
    for (const auto& image : images)
        file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_windows_icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
