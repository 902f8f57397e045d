#pragma once

#include "platform/Color.h"
#include "platform/PixelMemory.h"
#include "platform/Rect.h"

#include <span>

namespace platform {

// An RGB picture in memory: the screen's framebuffer or a memory bitmap such as the emblem. Rows are
// stored top first, each width() pixels long with no padding.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return {0, 0, m_width, m_height}; }

    Color pixel(int x, int y) const { return m_pixels.data()[index(x, y)]; }
    void set_pixel(int x, int y, Color color) { m_pixels.data()[index(x, y)] = color; }
    Color* row(int y) { return m_pixels.data() + index(0, y); }
    const Color* row(int y) const { return m_pixels.data() + index(0, y); }
    std::span<const Color> pixels() const { return {m_pixels.data(), m_pixels.size()}; }

    void fill(Color color);
    // Fills the part of rect that lies inside the bitmap.
    void fill_rect(const Rect& rect, Color color);

    friend bool operator==(const Bitmap& a, const Bitmap& b);

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    PixelMemory m_pixels;
};

} // namespace platform
