#pragma once

#include "platform/Bitmap.h"

#include <algorithm>
#include <span>
#include <vector>

namespace platform {

// The frame a presenter last showed, so that presenting the same pixels again shows nothing.
class ShownFrame {
  public:
    // Keeps the screen as the frame shown; false when it is that frame already.
    bool take(const Bitmap& screen) {
        const std::span<const Color> pixels = screen.pixels();
        if (screen.width() == m_width && screen.height() == m_height && std::ranges::equal(pixels, m_pixels))
            return false;
        m_pixels.assign(pixels.begin(), pixels.end());
        m_width = screen.width();
        m_height = screen.height();
        return true;
    }

    const std::vector<Color>& pixels() const { return m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }

  private:
    std::vector<Color> m_pixels;
    int m_width = 0;
    int m_height = 0;
};

} // namespace platform
