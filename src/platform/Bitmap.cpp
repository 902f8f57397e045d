#include "Bitmap.h"

#include <algorithm>

namespace platform {

Bitmap::Bitmap(int width, int height, Color fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

void Bitmap::fill(Color color) { std::ranges::fill(m_pixels, color); }

void Bitmap::fill_rect(const Rect& rect, Color color) {
    const Rect r = rect.intersected(bounds());
    if (r.is_empty())
        return;
    for (int y = r.top; y < r.bottom; ++y)
        std::fill_n(row(y) + r.left, r.width(), color);
}

} // namespace platform
