#include "PictureResources.h"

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

constexpr int ColorIndex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

constexpr bool IsArt(std::string_view art, int width, int height, bool allowClear)
{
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

IndexedPicture Decode(std::string_view art, int width, int height)
{
    IndexedPicture picture{width, height, StandardPalette, {}, {}};
    picture.pixels.reserve(art.size());
    const bool masked = art.find('.') != std::string_view::npos;
    if (masked)
        picture.mask.reserve(art.size());
    for (char c : art) {
        const bool clear = c == '.';
        // A clear pixel is black under its mask, so that drawing the icon leaves the screen as it was.
        picture.pixels.push_back(static_cast<std::uint8_t>(clear ? 0 : ColorIndex(c)));
        if (masked)
            picture.mask.push_back(clear ? 1 : 0);
    }
    return picture;
}

} // namespace

const IndexedPicture& IconTN()
{
    static const IndexedPicture icon = Decode(IconArt, 32, 32);
    return icon;
}

const IndexedPicture& EmblemBitmap()
{
    static const IndexedPicture emblem = Decode(EmblemArt, 115, 158);
    return emblem;
}
