#include "platform/Canvas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// The Windows dot pattern of a one-pixel dotted pen: three pixels on, three off.
constexpr int dot_on = 3;
constexpr int dot_period = 6;

int pen_width(const Pen& pen) {
    return std::max(pen.width, 1);
}

bool draws_dotted(const Pen& pen) {
    return pen.style == PenStyle::Dotted && pen_width(pen) == 1;
}

// Walks the pixels of the line from `from` towards `to`, not including `to`, calling visit(x, y) for each.
// Along the major axis every step moves one pixel; the minor axis steps when the exact line has passed the
// middle between two pixels, ties staying on the side of the start point. Horizontal, vertical and
// diagonal lines are therefore exact.
template <typename Visit> void walk_line(Point from, Point to, Visit&& visit) {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    const int sx = to.x < from.x ? -1 : 1;
    const int sy = to.y < from.y ? -1 : 1;
    int x = from.x;
    int y = from.y;
    if (dx >= dy) {
        int error = 0;
        for (int i = 0; i < dx; ++i) {
            visit(x, y);
            x += sx;
            error += 2 * dy;
            if (error > dx) {
                y += sy;
                error -= 2 * dx;
            }
        }
    } else {
        int error = 0;
        for (int i = 0; i < dy; ++i) {
            visit(x, y);
            y += sy;
            error += 2 * dx;
            if (error > dy) {
                x += sx;
                error -= 2 * dy;
            }
        }
    }
}

// The pixels of a horizontal or vertical line from `from` towards `to`, not including `to`.
Rect straight_line_pixels(Point from, Point to) {
    const Point last{to.x + (to.x < from.x) - (to.x > from.x), to.y + (to.y < from.y) - (to.y > from.y)};
    return {std::min(from.x, last.x), std::min(from.y, last.y), std::max(from.x, last.x) + 1,
            std::max(from.y, last.y) + 1};
}

// The w x w square of a pen centred on pixel (x, y): the extra pixel of an even width lies above and left.
Rect pen_square(int x, int y, int width) {
    const int left = x - width / 2;
    const int top = y - width / 2;
    return {left, top, left + width, top + width};
}

} // namespace

Canvas::Canvas(Bitmap& bitmap) : m_bitmap(&bitmap) {
    m_state.clip = Region(bitmap.bounds());
}

Canvas::Canvas(Bitmap& bitmap, Point origin, const Region& clip) : m_bitmap(&bitmap) {
    m_state.origin = origin;
    set_clip(clip);
}

Pen Canvas::select_pen(const Pen& pen) {
    return std::exchange(m_state.pen, pen);
}

Brush Canvas::select_brush(const Brush& brush) {
    return std::exchange(m_state.brush, brush);
}

Color Canvas::set_text_color(Color color) {
    return std::exchange(m_state.text_color, color);
}

Color Canvas::set_background_color(Color color) {
    return std::exchange(m_state.background_color, color);
}

BackgroundMode Canvas::set_background_mode(BackgroundMode mode) {
    return std::exchange(m_state.background_mode, mode);
}

void Canvas::set_clip(const Region& device_clip) {
    m_state.clip = device_clip;
    m_state.clip.intersect(m_bitmap->bounds());
}

void Canvas::intersect_clip(const Rect& rect) {
    m_state.clip.intersect(rect.translated(m_state.origin.x, m_state.origin.y));
}

void Canvas::exclude_clip(const Rect& rect) {
    m_state.clip.subtract(rect.translated(m_state.origin.x, m_state.origin.y));
}

void Canvas::save() {
    m_saved.push_back(m_state);
}

void Canvas::restore() {
    if (m_saved.empty())
        return;
    m_state = std::move(m_saved.back());
    m_saved.pop_back();
}

void Canvas::move_to(int x, int y) {
    m_state.position = {x, y};
}

void Canvas::line_to(int x, int y) {
    const Point from = to_device(m_state.position);
    const Point to = to_device({x, y});
    m_state.position = {x, y};
    if (draws_dotted(m_state.pen)) {
        if (from.x == to.x || from.y == to.y)
            return draw_straight_dots(from, to);
        int phase = 0;
        walk_line(from, to, [this, &phase](int px, int py) { plot_dot(px, py, phase); });
        return;
    }
    draw_solid_line(from, to, pen_width(m_state.pen), m_state.pen.color);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (right == left || bottom == top)
        return;
    const Rect area = Rect{left, top, right, bottom}.translated(m_state.origin.x, m_state.origin.y);
    fill_device_rect(area, m_state.brush.color);

    // The outline runs along the outermost pixels of area: columns left and right - 1, rows top and
    // bottom - 1.
    const Point first{area.left, area.top};
    const Point last{area.right - 1, area.bottom - 1};
    if (draws_dotted(m_state.pen)) {
        // Clockwise from the top-left corner, each pixel of the ring once, the pattern starting afresh.
        int phase = 0;
        for (int x = first.x; x <= last.x; ++x)
            plot_dot(x, first.y, phase);
        for (int y = first.y + 1; y <= last.y; ++y)
            plot_dot(last.x, y, phase);
        if (last.y > first.y)
            for (int x = last.x - 1; x >= first.x; --x)
                plot_dot(x, last.y, phase);
        if (last.x > first.x)
            for (int y = last.y - 1; y > first.y; --y)
                plot_dot(first.x, y, phase);
        return;
    }
    const int width = pen_width(m_state.pen);
    const Color color = m_state.pen.color;
    const Rect top_left = pen_square(first.x, first.y, width);
    const Rect bottom_right = pen_square(last.x, last.y, width);
    fill_device_rect({top_left.left, top_left.top, bottom_right.right, top_left.bottom}, color);
    fill_device_rect({top_left.left, bottom_right.top, bottom_right.right, bottom_right.bottom}, color);
    fill_device_rect({top_left.left, top_left.top, top_left.right, bottom_right.bottom}, color);
    fill_device_rect({bottom_right.left, top_left.top, bottom_right.right, bottom_right.bottom}, color);
}

void Canvas::fill_rect(const Rect& rect, Color color) {
    fill_device_rect(rect.translated(m_state.origin.x, m_state.origin.y), color);
}

void Canvas::set_pixel(int x, int y, Color color) {
    const Point p = to_device({x, y});
    if (m_state.clip.contains(p))
        m_bitmap->set_pixel(p.x, p.y, color);
}

void Canvas::text_out(int x, int y, std::string_view text, int count) {
    const Font& font = Font::system();
    Point pen = to_device({x, y});
    const auto length = static_cast<std::size_t>(std::max(count, 0));
    for (const char c : text.substr(0, length)) {
        const FontGlyph& glyph = font.glyph(c);
        draw_glyph({pen.x, pen.y, pen.x + glyph.advance, pen.y + font.line_height()}, glyph);
        pen.x += glyph.advance;
    }
}

void Canvas::bit_blt(int x, int y, int width, int height, const Bitmap& source, int source_x, int source_y) {
    const Rect from = Rect::from_size(source_x, source_y, width, height).intersected(source.bounds());
    if (from.is_empty())
        return;
    const Point shift = to_device({x - source_x, y - source_y});
    // A copy within one bitmap reads from a snapshot, so that overlapping areas copy as a whole.
    Bitmap snapshot;
    const Bitmap* pixels = &source;
    Point read_shift{0, 0};
    if (&source == m_bitmap) {
        snapshot = Bitmap(from.width(), from.height());
        for (int row = from.top; row < from.bottom; ++row)
            std::copy_n(source.row(row) + from.left, from.width(), snapshot.row(row - from.top));
        pixels = &snapshot;
        read_shift = {-from.left, -from.top};
    }
    const Rect to = from.translated(shift.x, shift.y);
    for (const Rect& clip : m_state.clip.rects()) {
        const Rect part = to.intersected(clip);
        if (part.is_empty())
            continue;
        for (int row = part.top; row < part.bottom; ++row) {
            const Color* read =
                pixels->row(row - shift.y + read_shift.y) + part.left - shift.x + read_shift.x;
            std::copy_n(read, part.width(), m_bitmap->row(row) + part.left);
        }
    }
}

void Canvas::bit_blt(int x, int y, int width, int height, const Canvas& source, int source_x, int source_y) {
    bit_blt(x, y, width, height, source.bitmap(), source_x + source.origin().x, source_y + source.origin().y);
}

Point Canvas::to_device(Point p) const {
    return {p.x + m_state.origin.x, p.y + m_state.origin.y};
}

void Canvas::draw_solid_line(Point from, Point to, int width, Color color) {
    if (from == to)
        return;
    const int before = width / 2;         // rows and columns of a square before its pixel
    const int after = width - 1 - before; // and after it
    if (from.x == to.x || from.y == to.y) {
        // The squares along a straight line make one rectangle: the line's pixels, widened.
        const Rect pixels = straight_line_pixels(from, to);
        return fill_device_rect(
            {pixels.left - before, pixels.top - before, pixels.right + after, pixels.bottom + after}, color);
    }
    // The union of the pen's squares, painted row by row: the line's pixels of each row span one run of x,
    // and a row of the result spans the runs of the rows whose squares reach it.
    const int base_y = std::min(from.y, to.y);
    std::vector<Point> runs(static_cast<std::size_t>(std::abs(to.y - from.y)) + 1, Point{INT_MAX, INT_MIN});
    int low_y = INT_MAX;
    int high_y = INT_MIN;
    walk_line(from, to, [&](int x, int y) {
        Point& run = runs[static_cast<std::size_t>(y - base_y)];
        run = {std::min(run.x, x), std::max(run.y, x)};
        low_y = std::min(low_y, y);
        high_y = std::max(high_y, y);
    });
    for (int row = low_y - before; row <= high_y + after; ++row) {
        int left = INT_MAX;
        int right = INT_MIN;
        for (int y = std::max(low_y, row - after); y <= std::min(high_y, row + before); ++y) {
            const Point& run = runs[static_cast<std::size_t>(y - base_y)];
            left = std::min(left, run.x);
            right = std::max(right, run.y);
        }
        fill_device_span(row, left - before, right + after + 1, color);
    }
}

void Canvas::fill_device_span(int y, int left, int right, Color color) {
    for (const Rect& clip : m_state.clip.rects()) {
        if (y < clip.top || y >= clip.bottom)
            continue;
        const int from = std::max(left, clip.left);
        const int to = std::min(right, clip.right);
        if (from < to)
            std::fill_n(m_bitmap->row(y) + from, to - from, color);
    }
}

void Canvas::fill_device_rect(const Rect& rect, Color color) {
    if (rect.is_empty())
        return;
    for (const Rect& clip : m_state.clip.rects())
        m_bitmap->fill_rect(rect.intersected(clip), color);
}

// A straight dotted line clip rectangle by clip rectangle: the pattern's phase at a pixel is its distance
// from the start.
void Canvas::draw_straight_dots(Point from, Point to) {
    const Rect pixels = straight_line_pixels(from, to);
    const bool opaque = m_state.background_mode == BackgroundMode::Opaque;
    for (const Rect& clip : m_state.clip.rects()) {
        const Rect part = pixels.intersected(clip);
        if (part.is_empty())
            continue;
        for (int y = part.top; y < part.bottom; ++y) {
            Color* row = m_bitmap->row(y);
            for (int x = part.left; x < part.right; ++x) {
                const bool on = (std::abs(x - from.x) + std::abs(y - from.y)) % dot_period < dot_on;
                if (on)
                    row[x] = m_state.pen.color;
                else if (opaque)
                    row[x] = m_state.background_color;
            }
        }
    }
}

void Canvas::plot_dot(int x, int y, int& phase) {
    const bool on = phase < dot_on;
    phase = (phase + 1) % dot_period;
    if (!on && m_state.background_mode == BackgroundMode::Transparent)
        return;
    if (m_state.clip.contains({x, y}))
        m_bitmap->set_pixel(x, y, on ? m_state.pen.color : m_state.background_color);
}

void Canvas::draw_glyph(const Rect& cell, const FontGlyph& glyph) {
    const Color ink = m_state.text_color;
    const bool opaque = m_state.background_mode == BackgroundMode::Opaque;
    const Color paper = m_state.background_color;
    for (const Rect& clip : m_state.clip.rects()) {
        const Rect part = cell.intersected(clip);
        if (part.is_empty())
            continue;
        for (int y = part.top; y < part.bottom; ++y) {
            const unsigned bits =
                glyph.rows[static_cast<std::size_t>(y - cell.top)] >> (part.left - cell.left);
            Color* row = m_bitmap->row(y);
            if (opaque) {
                for (int x = part.left; x < part.right; ++x)
                    row[x] = bits >> (x - part.left) & 1U ? ink : paper;
            } else if (bits != 0) {
                for (int x = part.left; x < part.right; ++x)
                    if (bits >> (x - part.left) & 1U)
                        row[x] = ink;
            }
        }
    }
}

} // namespace platform
