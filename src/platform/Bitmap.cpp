/*
 * Fills and compares pixels as runs of raw bytes, which works because Color is three bytes without
 * padding. The constructor and fill both go through fill_rect, whose clipping keeps writes inside
 * the pixel memory.
 */
#include "platform/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace platform {

Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height) {
    // Memory that is already zeroed is already black, so a black fill is skipped there.
    if (fill != Color{} || !PixelMemory::made_zeroed(m_pixels.size()))
        this->fill(fill);
}

void Bitmap::fill(Color color) {
    fill_rect(bounds(), color);
}

void Bitmap::fill_rect(const Rect& rect, Color color) {
    const Rect r = rect.intersected(bounds());
    if (r.is_empty())
        return;
    // One row pixel by pixel, the others as byte copies of it: a three-byte pixel does not vectorise.
    Color* first = row(r.top) + r.left;
    std::fill_n(first, r.width(), color);
    for (int y = r.top + 1; y < r.bottom; ++y)
        std::memcpy(row(y) + r.left, first, static_cast<std::size_t>(r.width()) * sizeof(Color));
}

// Both dimensions must match, since 2 x 3 and 3 x 2 bitmaps hold equally many bytes.
bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.m_width == b.m_width && a.m_height == b.m_height &&
           (a.m_pixels.size() == 0 ||
            std::memcmp(a.m_pixels.data(), b.m_pixels.data(), a.m_pixels.size() * sizeof(Color)) == 0);
}

} // namespace platform
