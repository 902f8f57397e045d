/*
 * Checks the drawing state a Canvas holds: its defaults, the old value that a select call returns,
 * and the saving and restoring done by CanvasStateSaver. The saver test takes a Snapshot, alters
 * the state through change_everything inside the saver's scope, and compares a second Snapshot
 * once the scope has ended.
 */
#include "platform/Canvas.h"
#include "platform/CanvasStateSaver.h"
#include "platform/PixelPicture.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace pixel_picture;

namespace {

// Changes each field that Snapshot reads. The ASSERT_NE after it only shows that something
// differs, so a new piece of state needs a line here and a member in Snapshot, or the saver test
// won't cover it.
void change_everything(Canvas& canvas) {
    canvas.select_pen({PenStyle::Dotted, 1, fill});
    canvas.select_brush({ink});
    canvas.set_text_color(fill);
    canvas.set_background_color(ink);
    canvas.set_background_mode(BackgroundMode::Transparent);
    canvas.move_to(7, 8);
    canvas.set_origin({2, 3});
    canvas.intersect_clip({0, 0, 1, 1});
}

// The canvas's state copied out through its getters, so that two moments can be compared. The
// defaulted == compares all the members, so a member added here is compared without further code.
struct Snapshot {
    Pen pen;
    Brush brush;
    Color text, background;
    BackgroundMode mode;
    Point position, origin;
    Region clip;

    explicit Snapshot(const Canvas& c)
        : pen(c.pen()), brush(c.brush()), text(c.text_color()), background(c.background_color()),
          mode(c.background_mode()), position(c.position()), origin(c.origin()), clip(c.clip()) {}
    bool operator==(const Snapshot&) const = default;
};

TEST(CanvasState, DefaultsAreThoseOfAFreshDeviceContext) {
    Bitmap bitmap(4, 4);
    const Canvas canvas(bitmap);
    EXPECT_EQ(canvas.pen(), (Pen{PenStyle::Solid, 1, {0, 0, 0}}));
    EXPECT_EQ(canvas.brush(), (Brush{{255, 255, 255}}));
    EXPECT_EQ(canvas.text_color(), (Color{0, 0, 0}));
    EXPECT_EQ(canvas.background_color(), (Color{255, 255, 255}));
    EXPECT_EQ(canvas.background_mode(), BackgroundMode::Opaque);
}

TEST(CanvasState, SelectReturnsWhatWasSelectedSoItCanBeSelectedAgain) {
    Bitmap bitmap(4, 4);
    Canvas canvas(bitmap);
    const Pen first{PenStyle::Solid, 3, ink};
    canvas.select_pen(first);
    // The pen returned is the one replaced, not the new one, which lets a caller put it back
    // without a saver.
    const Pen previous = canvas.select_pen({PenStyle::Dotted, 1, fill});
    EXPECT_EQ(previous, first);
    canvas.select_pen(previous);
    EXPECT_EQ(canvas.pen(), first);

    canvas.select_brush({fill});
    const Brush previous_brush = canvas.select_brush({paper});
    EXPECT_EQ(previous_brush, (Brush{fill}));
}

TEST(CanvasState, SaverRestoresTheWholeStateAtTheEndOfItsScope) {
    Bitmap bitmap(4, 4);
    Canvas canvas(bitmap);
    // The pen is not the default one, so a saver that merely reset the canvas to its defaults
    // would fail the last comparison.
    canvas.select_pen({PenStyle::Solid, 4, ink});
    canvas.select_brush({paper});
    const Snapshot before(canvas);
    {
        CanvasStateSaver saver(canvas);
        change_everything(canvas);
        ASSERT_NE(Snapshot(canvas), before);
        {
            CanvasStateSaver inner(canvas);
            canvas.select_pen({PenStyle::Solid, 5, paper});
        }
        // The inner saver has put back the pen that change_everything chose, not the one from
        // before the outer saver.
        EXPECT_EQ(canvas.pen(), (Pen{PenStyle::Dotted, 1, fill})) << "saves nest";
    }
    EXPECT_EQ(Snapshot(canvas), before);
}

} // namespace
