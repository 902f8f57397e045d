/*
 * Keeps a pixel set as a list of rectangles that never overlap and are never empty, so an empty
 * list is an empty set. Cutting is the basic step: subtracting breaks each held rectangle into the
 * pieces left around the cut, uniting cuts the newcomer's area out before appending it, and
 * equality cuts each side by the other. The operations that can drop or split rectangles build a
 * fresh list and swap it in.
 */
#include "platform/Region.h"

#include <algorithm>

namespace platform {

namespace {

// Appends the parts of rect outside cut: at most a band above, a band below and the two sides between.
void append_difference(const Rect& rect, const Rect& cut, std::vector<Rect>& out) {
    const Rect overlap = rect.intersected(cut);
    if (overlap.is_empty()) {
        out.push_back(rect);
        return;
    }
    // The bands take the full width and the sides just the overlap's height, so the pieces don't
    // overlap. Cutting {4,4,6,6} out of {0,0,10,10} gives {0,0,10,4}, {0,6,10,10}, {0,4,4,6} and
    // {6,4,10,6}: 96 of 100 pixels.
    if (rect.top < overlap.top)
        out.push_back({rect.left, rect.top, rect.right, overlap.top});
    if (overlap.bottom < rect.bottom)
        out.push_back({rect.left, overlap.bottom, rect.right, rect.bottom});
    if (rect.left < overlap.left)
        out.push_back({rect.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < rect.right)
        out.push_back({overlap.right, overlap.top, rect.right, overlap.bottom});
}

} // namespace

Region::Region(const Rect& rect) {
    if (!rect.is_empty())
        m_rects.push_back(rect);
}

Rect Region::bounding_box() const {
    if (m_rects.empty())
        return {};
    Rect box = m_rects.front();
    for (const Rect& r : m_rects) {
        box.left = std::min(box.left, r.left);
        box.top = std::min(box.top, r.top);
        box.right = std::max(box.right, r.right);
        box.bottom = std::max(box.bottom, r.bottom);
    }
    return box;
}

bool Region::contains(Point p) const {
    return std::ranges::any_of(m_rects, [p](const Rect& r) { return r.contains(p); });
}

bool Region::intersects(const Rect& rect) const {
    return std::ranges::any_of(m_rects, [&rect](const Rect& r) { return r.intersects(rect); });
}

void Region::unite(const Rect& rect) {
    if (rect.is_empty())
        return;
    // Looks for one held rectangle that covers the new one; if it takes several together to cover
    // it, the code goes on and the new one replaces their parts.
    if (std::ranges::any_of(m_rects, [&rect](const Rect& held) { return held.contains_rect(rect); }))
        return;
    // The new rectangle stays whole and the held ones give up their overlap with it, so that repeated
    // invalidation of one area keeps the list short.
    subtract(rect);
    m_rects.push_back(rect);
}

void Region::unite(const Region& other) {
    for (const Rect& r : other.m_rects)
        unite(r);
}

void Region::subtract(const Rect& rect) {
    if (rect.is_empty())
        return;
    std::vector<Rect> rest;
    rest.reserve(m_rects.size());
    for (const Rect& held : m_rects)
        append_difference(held, rect, rest);
    m_rects.swap(rest);
}

void Region::subtract(const Region& other) {
    for (const Rect& r : other.m_rects)
        subtract(r);
}

void Region::intersect(const Rect& rect) {
    std::vector<Rect> kept;
    for (const Rect& held : m_rects) {
        const Rect overlap = held.intersected(rect);
        if (!overlap.is_empty())
            kept.push_back(overlap);
    }
    m_rects.swap(kept);
}

void Region::intersect(const Region& other) {
    // Both sides are disjoint, so the pairwise overlaps are disjoint too.
    std::vector<Rect> kept;
    for (const Rect& held : m_rects) {
        for (const Rect& r : other.m_rects) {
            const Rect overlap = held.intersected(r);
            if (!overlap.is_empty())
                kept.push_back(overlap);
        }
    }
    m_rects.swap(kept);
}

void Region::translate(int dx, int dy) {
    // One offset for all of them, so disjoint rectangles stay disjoint.
    for (Rect& r : m_rects)
        r = r.translated(dx, dy);
}

bool operator==(const Region& a, const Region& b) {
    // Works on copies, since subtracting changes the region. One 10 by 10 square equals its two
    // halves, because neither side leaves a remainder.
    Region only_a = a;
    only_a.subtract(b);
    Region only_b = b;
    only_b.subtract(a);
    return only_a.is_empty() && only_b.is_empty();
}

} // namespace platform
