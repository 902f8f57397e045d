/*
 * Checks Region against a plain model, a bitset with one bit for each pixel of a 24 by 24 grid.
 * Rectangles become model bits through pixels_of, and expect_matches compares a region with the
 * model both by its rectangles and by its point test. The random test applies the same operation
 * to both sides and compares after each step. The fixed tests then cover a region with a hole, the
 * bounding box, equality, moving and emptying.
 */
#include "platform/Region.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>

using namespace platform;

namespace {

constexpr int side = 24;
using Pixels = std::bitset<side * side>;

// Pixel (3, 2) is bit 2 * 24 + 3 = 51. The part of a rectangle outside the grid sets no bits, so
// test rectangles must stay within 0 to 24.
Pixels pixels_of(const Rect& rect) {
    Pixels p;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            p[static_cast<std::size_t>(y * side + x)] = rect.contains(Point{x, y});
    return p;
}

// The region's rectangles are disjoint, lie inside the test area, and hold exactly the model's pixels.
void expect_matches(const Region& region, const Pixels& model) {
    Pixels seen;
    // The area counts a shared pixel twice, but the bitset holds it once: two 2 by 2 rectangles
    // sharing one pixel give 8 against 7.
    long long area = 0;
    for (const Rect& r : region.rects()) {
        ASSERT_FALSE(r.is_empty());
        area += static_cast<long long>(r.width()) * r.height();
        seen |= pixels_of(r);
    }
    EXPECT_EQ(area, static_cast<long long>(seen.count())) << "rectangles overlap";
    EXPECT_EQ(seen, model);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            ASSERT_EQ(region.contains(Point{x, y}), model[static_cast<std::size_t>(y * side + x)]);
}

// Random unions, differences and intersections against a plain set of pixels.
TEST(Region, OperationsAgreeWithASetOfPixels) {
    std::mt19937 random(1991);
    // Both ends are included: 24 is the grid's right or bottom edge, and two equal coordinates
    // give an empty rectangle.
    std::uniform_int_distribution<int> coordinate(0, side);
    std::uniform_int_distribution<int> operation(0, 4);
    auto random_rect = [&] {
        const int x1 = coordinate(random), x2 = coordinate(random);
        const int y1 = coordinate(random), y2 = coordinate(random);
        return Rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    };
    for (int run = 0; run < 200; ++run) {
        Region region;
        Pixels model;
        for (int step = 0; step < 12; ++step) {
            const Rect r = random_rect();
            switch (operation(random)) {
            case 0:
            case 1:
                region.unite(r);
                model |= pixels_of(r);
                break;
            case 2:
                region.subtract(r);
                model &= ~pixels_of(r);
                break;
            case 3:
                region.intersect(r);
                model &= pixels_of(r);
                break;
            default: {
                Region other(r);
                other.unite(random_rect());
                // The operand's pixels come from its own rectangles, so this case judges the
                // intersection alone; unite is judged by cases 0 and 1.
                Pixels other_pixels;
                for (const Rect& o : other.rects())
                    other_pixels |= pixels_of(o);
                region.intersect(other);
                model &= other_pixels;
                break;
            }
            }
            expect_matches(region, model);
            // A failed ASSERT leaves only expect_matches, so the loop has to stop itself here.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(Region, IntersectWithARectangle) {
    Region region(Rect{0, 0, 10, 10});
    region.subtract(Rect{2, 2, 4, 4});
    region.intersect(Rect{1, 1, 5, 5});
    Pixels model = pixels_of({1, 1, 5, 5}) & ~pixels_of({2, 2, 4, 4});
    expect_matches(region, model);
}

TEST(Region, BoundingBoxEmptinessAndEquality) {
    Region region;
    EXPECT_TRUE(region.is_empty());
    EXPECT_EQ(region.bounding_box(), Rect{});
    region.unite(Rect{2, 3, 5, 6});
    region.unite(Rect{8, 1, 9, 4});
    region.unite(Rect{4, 4, 4, 9}); // empty: no change
    EXPECT_EQ(region.bounding_box(), (Rect{2, 1, 9, 6}));
    EXPECT_TRUE(region.intersects({4, 5, 7, 7}));
    // This rectangle lies in the gap between the two, from x = 5 to 8, yet overlaps the bounding
    // box. A test by bounding box alone would wrongly say true.
    EXPECT_FALSE(region.intersects({5, 4, 8, 9}));

    Region halves(Rect{0, 0, 2, 4});
    halves.unite(Rect{2, 0, 4, 4});
    EXPECT_EQ(halves, Region(Rect{0, 0, 4, 4})) << "equal sets, cut differently";
    EXPECT_NE(halves, Region(Rect{0, 0, 4, 3}));

    halves.translate(10, 20);
    EXPECT_EQ(halves, Region(Rect{10, 20, 14, 24}));
    halves.subtract(Region(Rect{0, 0, 100, 100}));
    EXPECT_TRUE(halves.is_empty());
}

} // namespace
