#include "resources/PictureResources.h"

#include <string_view>

// The pictures are drawn by tools/make_pictures.py: one character per pixel, a hexadecimal palette index
// or '.' for a pixel the screen shows through.
namespace {

constexpr char IconArt[] =
#include "pictures/TN.inc"
    ;
constexpr char EmblemArt[] =
#include "pictures/BITMAP_1.inc"
    ;

constexpr int ColorIndex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

constexpr bool IsArt(std::string_view art, int width, int height, bool allowClear) {
    if (art.size() != static_cast<std::size_t>(width) * height)
        return false;
    for (char c : art) {
        if (ColorIndex(c) < 0 && !(allowClear && c == '.'))
            return false;
    }
    return true;
}

static_assert(IsArt(IconArt, 32, 32, true));
static_assert(IsArt(EmblemArt, 115, 158, false));

// A clear pixel is black under its mask, so that drawing the icon leaves the screen as it was.
template <std::size_t N> constexpr std::array<std::uint8_t, N - 1> IndicesOf(const char (&art)[N]) {
    std::array<std::uint8_t, N - 1> indices{};
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint8_t>(art[i] == '.' ? 0 : ColorIndex(art[i]));
    return indices;
}

template <std::size_t N> constexpr std::array<std::uint8_t, N - 1> MaskOf(const char (&art)[N]) {
    std::array<std::uint8_t, N - 1> mask{};
    for (std::size_t i = 0; i < mask.size(); ++i)
        mask[i] = art[i] == '.' ? 1 : 0;
    return mask;
}

constexpr auto IconPixels = IndicesOf(IconArt);
constexpr auto IconMask = MaskOf(IconArt);
constexpr auto EmblemPixels = IndicesOf(EmblemArt);

} // namespace

const IndexedPicture& IconTN() {
    static constexpr IndexedPicture icon{32, 32, StandardPalette, IconPixels, IconMask};
    return icon;
}

const IndexedPicture& EmblemBitmap() {
    static constexpr IndexedPicture emblem{115, 158, StandardPalette, EmblemPixels, {}};
    return emblem;
}
