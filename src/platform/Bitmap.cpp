#include "Bitmap.h"

#include <algorithm>
#include <cstring>

namespace platform {

// One row made pixel by pixel, the others as copies of it, as fill_rect does: the framebuffer is made at
// every start.
Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {
    const std::vector<Color> first_row(static_cast<std::size_t>(m_width), fill);
    m_pixels.reserve(first_row.size() * m_height);
    for (int y = 0; y < m_height; ++y)
        m_pixels.insert(m_pixels.end(), first_row.begin(), first_row.end());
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

} // namespace platform
