/*
 * Builds a Windows icon from an Icon by filling two bitmaps in one pass over the picture, colour
 * with alpha and a one-bit mask, and joining them. The bitmaps are released here, while the
 * finished handle belongs to the caller.
 */
#include "platform/win32/Win32Icon.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace platform {

// A 32-bit colour bitmap whose alpha says what shows, and the monochrome mask that older parts of the
// system read instead (1 where the screen shows through).
HICON icon_handle(const Icon& icon) {
    const Bitmap& picture = icon.picture;
    const int width = picture.width();
    const int height = picture.height();
    BITMAPV5HEADER format{};
    format.bV5Size = sizeof format;
    format.bV5Width = width;
    // A negative height puts the top row first, so that pixel x, y lies at y * width + x.
    format.bV5Height = -height;
    format.bV5Planes = 1;
    format.bV5BitCount = 32;
    format.bV5Compression = BI_BITFIELDS;
    format.bV5RedMask = 0x00ff0000;
    format.bV5GreenMask = 0x0000ff00;
    format.bV5BlueMask = 0x000000ff;
    format.bV5AlphaMask = 0xff000000;
    void* bits = nullptr;
    const HDC screen = GetDC(nullptr);
    const HBITMAP color =
        CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&format), DIB_RGB_COLORS, &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    if (!color)
        return nullptr;
    // Rows of the mask are whole 16-bit words.
    const int mask_stride = (width + 15) / 16 * 2;
    // Starts with every pixel opaque. A width of 17 gives (17 + 15) / 16 * 2 = 4 bytes a row.
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(mask_stride) * height, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color c = picture.pixel(x, y);
            const bool clear = icon.is_transparent(x, y);
            pixels[y * width + x] = (clear ? 0u : 0xff000000u) | std::uint32_t{c.red} << 16 |
                                    std::uint32_t{c.green} << 8 | c.blue;
            // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x80 >> 2 = 0x20 in
            // byte 1 of the row.
            if (clear)
                mask[static_cast<std::size_t>(y) * mask_stride + x / 8] |=
                    static_cast<std::uint8_t>(0x80 >> x % 8);
        }
    }
    const HBITMAP monochrome = CreateBitmap(width, height, 1, 1, mask.data());
    ICONINFO parts{TRUE, 0, 0, monochrome, color};
    const HICON handle = CreateIconIndirect(&parts);
    // CreateIconIndirect copies both bitmaps, so they are deleted whether or not it made an icon.
    DeleteObject(monochrome);
    DeleteObject(color);
    return handle;
}

} // namespace platform
