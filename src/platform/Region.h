#pragma once

#include "platform/Rect.h"

#include <vector>

namespace platform {

// A set of pixels kept as disjoint rectangles: invalid regions, visible parts of windows and clip regions.
// The rectangles are not merged beyond what the operations produce; rects() lists them in no fixed order.
class Region {
  public:
    Region() = default;
    explicit Region(const Rect& rect);

    bool is_empty() const { return m_rects.empty(); }
    const std::vector<Rect>& rects() const { return m_rects; }
    Rect bounding_box() const;
    bool contains(Point p) const;
    bool intersects(const Rect& rect) const;

    void unite(const Rect& rect);
    void unite(const Region& other);
    void subtract(const Rect& rect);
    void subtract(const Region& other);
    void intersect(const Rect& rect);
    void intersect(const Region& other);
    void translate(int dx, int dy);
    void clear() { m_rects.clear(); }

    // Same set of pixels, however the rectangles are cut.
    friend bool operator==(const Region& a, const Region& b);

  private:
    std::vector<Rect> m_rects;
};

} // namespace platform
