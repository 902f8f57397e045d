#pragma once

#include "resources/IndexedPicture.h"

// The standard 16-colour palette of the pictures, in index order: the dark colours, light grey, dark grey,
// then the bright colours.
inline constexpr std::array<std::uint32_t, 16> StandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

// The icon "TN", 32 x 32: the program's icon, also shown in the About box.
const IndexedPicture& IconTN();
// The emblem "BITMAP_1", 115 x 158, shown in the main window.
const IndexedPicture& EmblemBitmap();
