// Painting: invalid regions, erasing, clipping to the visible part, and what uncovering invalidates.
#include "platform/SystemTestWindows.h"
#include "platform/window/WindowFrame.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace test_windows;

namespace {

// The client pixels of a window whose colour on the screen is not the expected one.
int pixels_differing(const Desk& desk, const Window& window, const Rect& area, Color expected) {
    // Areas are half open, with right and bottom left out: {10, 20, 30, 25} covers columns 10 to
    // 29 and rows 20 to 24, which is 100 pixels. Each comparison adds 0 or 1 to the count.
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += desk.pixel(window, x, y) != expected;
    return count;
}

} // namespace

TEST(Invalidation, APaintChangesOnlyTheInvalidRegion) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    // The first paint has to be over before the colour changes, or the whole window would come out
    // blue.
    desk.system.process_pending();
    main.paint_color = blue;
    main.invalidate(Rect{10, 20, 30, 25}, Erase::No);
    desk.system.process_pending();
    const Rect client = main.client_rect();
    EXPECT_EQ(pixels_differing(desk, main, {10, 20, 30, 25}, blue), 0);
    // This and the next three areas are the strips above, below, left and right of the blue one.
    // Together they cover the rest of the client area, so a single stray pixel fails the test.
    EXPECT_EQ(pixels_differing(desk, main, {0, 0, client.right, 20}, green), 0);
    EXPECT_EQ(pixels_differing(desk, main, {0, 25, client.right, client.bottom}, green), 0);
    EXPECT_EQ(pixels_differing(desk, main, {0, 20, 10, 25}, green), 0);
    EXPECT_EQ(pixels_differing(desk, main, {30, 20, client.right, 25}, green), 0);
}

// The expected colour tells the two modes apart: without erase the green of the first paint
// survives, with erase the background replaces it.
struct EraseCase {
    const char* name;
    Erase erase;
    Color after;
};

class InvalidationErase : public testing::TestWithParam<EraseCase> {};

// The paint routine draws nothing here, so what the region shows afterwards is what erasing left.
TEST_P(InvalidationErase, FillsTheRegionWithTheBackgroundBeforeThePaint) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    desk.system.process_pending();
    main.paints = false;
    main.invalidate(Rect{100, 100, 200, 150}, GetParam().erase);
    desk.system.process_pending();
    // One paint for showing the window and one for the invalidation; the second still runs
    // although it draws nothing.
    EXPECT_EQ(main.paint_count, 2);
    EXPECT_EQ(pixels_differing(desk, main, {100, 100, 200, 150}, GetParam().after), 0);
    // Column 99 lies just left of the region, so erasing must not have spread beyond it.
    EXPECT_EQ(desk.pixel(main, 99, 100), green);
}

INSTANTIATE_TEST_SUITE_P(Cases, InvalidationErase,
                         testing::Values(EraseCase{"WithoutErase", Erase::No, green},
                                         EraseCase{"WithErase", Erase::Yes, light_grey}),
                         [](const testing::TestParamInfo<EraseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(Invalidation, APaintIsPendingUntilNoMessageIsLeft) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    desk.system.process_pending();
    main.handled_commands = {1};
    // Two invalidations before the queue is processed merge into a single paint: the count ends at
    // 2, one of them from showing the window, not at 3.
    main.invalidate(Erase::No);
    main.invalidate(Erase::No);
    desk.system.post_command(main, 1);
    desk.system.process_pending();
    EXPECT_EQ(main.paint_count, 2);
    EXPECT_EQ(desk.log, std::vector<std::string>{"main:command 1"});
}

TEST(Clipping, ChildButtonsAreClippedOutOfTheParentsDrawing) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.add_button(1, "Button", Rect::from_size(100, 100, 80, 30));
    desk.system.process_pending();
    main.paint_color = magenta;
    main.invalidate(Erase::No);
    desk.system.process_pending();
    // The paint above and this fill take different routes to the screen, one inside painting and
    // one outside it, and neither may draw over the button.
    main.canvas().fill_rect(main.client_rect(), magenta);
    int magenta_in_button = 0;
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 180; ++x)
            magenta_in_button += desk.pixel(main, x, y) == magenta;
    EXPECT_EQ(magenta_in_button, 0);
    // These two pixels touch the button from outside, at its left edge and just past its right
    // edge in its last row, so clipping must not take away more than the button's own 80 by 30
    // pixels.
    EXPECT_EQ(desk.pixel(main, 99, 100), magenta);
    EXPECT_EQ(desk.pixel(main, 180, 129), magenta);
}

// The owned window covers part of its owner: a canvas of the owner obtained outside painting draws only
// where the owner shows.
TEST(Clipping, ACanvasOutsidePaintingDrawsOnlyOnTheVisiblePart) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    LoggingWindow& owned = desk.show("owned", &main);
    // The frame is in screen coordinates and covers columns 200 to 399 and rows 200 to 349. That
    // puts (300, 300) inside it and (199, 300) one column to its left, still on the owner.
    owned.set_frame(Rect::from_size(200, 200, 200, 150));
    owned.paint_color = blue;
    desk.system.process_pending();
    // Nothing is processed after this fill, so the screen shows what the canvas drew directly and
    // not a later repaint.
    main.canvas().fill_rect(main.client_rect(), magenta);
    const Point origin = main.client_origin();
    EXPECT_EQ(desk.system.screen().pixel(300, 300), blue);
    EXPECT_EQ(desk.system.screen().pixel(199, 300), magenta);
    EXPECT_EQ(desk.system.screen().pixel(origin.x, origin.y), magenta);
    EXPECT_NE(desk.system.screen().pixel(300, 5), magenta) << "the caption is no part of the client area";
}

struct ExposureCase {
    const char* name;
    // The pixel is read as soon as this returns, so each case has to see its repaint through
    // before it ends.
    std::function<void(Desk&, Window& owned)> uncover;
};

class Exposure : public testing::TestWithParam<ExposureCase> {};

// Whatever stood over the owner's pixel (200, 150) goes away; the owner's paint routine draws nothing, so
// the light grey there shows that the uncovered part was invalidated with erase.
TEST_P(Exposure, WhatIsUncoveredIsInvalidatedWithErase) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    // The menu bar moves the client area down. With the origin (1, 39) that the geometry cases
    // give a captioned window with a menu, client pixel (200, 150) is screen pixel (201, 189),
    // inside the owned window's frame.
    main.set_menu({"m", {{"Menu", 0, {{"Item", 5, {}, false}, {"Other", 6, {}, false}}, false}}});
    LoggingWindow& owned = desk.show("owned", &main);
    owned.set_frame(Rect::from_size(150, 150, 200, 150));
    owned.paint_color = blue;
    desk.system.process_pending();
    // Set after the first paint, so the owner starts out painted and from here on only erasing can
    // change what it shows.
    main.paints = false;
    GetParam().uncover(desk, owned);
    EXPECT_EQ(desk.pixel(main, 200, 150), light_grey);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Exposure,
    testing::Values(ExposureCase{"MovedAway",
                                 [](Desk& desk, Window&) {
                                     // Grabs the owned window 5 pixels below its top edge and
                                     // moves it by (200, 200). Its frame then starts at (350,
                                     // 350), clear of the pixel that is read.
                                     desk.drag({250, 155}, {450, 355});
                                 }},
                    ExposureCase{"Closed",
                                 [](Desk& desk, Window& owned) {
                                     owned.close();
                                     desk.system.process_pending();
                                 }},
                    // A pop-up menu of the main window drawn over the spot, then closed.
                    ExposureCase{"MenuClosed",
                                 [](Desk& desk, Window& owned) {
                                     owned.close();
                                     desk.system.process_pending();
                                     desk.click({20, 29});
                                     // Makes sure that the pop-up is open; otherwise the Escape
                                     // presses would have nothing to close and the case would show
                                     // nothing.
                                     ASSERT_TRUE(desk.system.menu_tracker().row(0, 0).has_value());
                                     desk.press(Key::Escape);
                                     desk.press(Key::Escape);
                                 }},
                    ExposureCase{"DialogEnded",
                                 [](Desk& desk, Window& owned) {
                                     // With the owned window gone, the front window that the
                                     // dialog takes as its owner is the main one.
                                     owned.close();
                                     const DialogTemplate over{"D", "Over", 95, 50, 60, 40, {}};
                                     // The key has to be waiting before run_modal starts, because
                                     // that call returns only once the dialog has ended.
                                     desk.presenter.push(InputEvent::key_down(Key::Escape));
                                     desk.system.run_modal(std::make_unique<Dialog>(
                                         desk.system, desk.system.front_window(), over));
                                     desk.system.process_pending();
                                 }}),
    [](const testing::TestParamInfo<ExposureCase>& info) { return std::string(info.param.name); });

TEST(Exposure, TheDesktopShowsWhereNoWindowIsLeft) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    desk.system.process_pending();
    // The drag moves the window by (100, 100), from the screen's corner to (100, 100). Screen
    // pixel (50, 50) is then left without a window, and the client area must arrive at its new
    // place still green.
    desk.drag({320, 10}, {420, 110});
    EXPECT_EQ(main.frame(), Rect::from_size(100, 100, 640, 480));
    EXPECT_EQ(desk.system.screen().pixel(50, 50), (Color{0, 128, 128}));
    EXPECT_EQ(desk.pixel(main, 0, 0), green);
}

// The sizes add up from the frame's parts. A caption alone leaves a border of 1 pixel and a top of
// 20, so the height is 480 - 20 - 1 = 459. A menu bar takes 19 more, giving 440. The modal frame
// adds 3 pixels on each side: the top becomes 23 and the height 480 - 23 - 4 = 453.
struct GeometryCase {
    const char* name;
    WindowStyle style;
    bool menu;
    Rect client; // on the screen, for a 640 x 480 window at (0, 0)
};

class Geometry : public testing::TestWithParam<GeometryCase> {};

TEST_P(Geometry, TheFramesPartsLeaveTheClientArea) {
    const GeometryCase& c = GetParam();
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.set_style(c.style);
    if (c.menu)
        main.set_menu({"m", {{"Help", 0, {{"About", 9, {}, false}}, true}}});
    // The frame is worked out from the window as it stands, so style and menu must be set before
    // this.
    const Rect client = WindowFrame(main).client();
    EXPECT_EQ(client, c.client);
    // The origin is in screen coordinates, while the client rectangle starts at (0, 0) whatever
    // the frame is.
    EXPECT_EQ(main.client_origin(), (Point{c.client.left, c.client.top}));
    EXPECT_EQ(main.client_rect(), Rect::from_size(0, 0, c.client.width(), c.client.height()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Geometry,
    testing::Values(
        GeometryCase{"MainWindowWithMenu",
                     WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::MinimizeBox, true,
                     Rect::from_size(1, 39, 638, 440)},
        GeometryCase{"CaptionAndMenu", WindowStyle::Caption, true, Rect::from_size(1, 39, 638, 440)},
        GeometryCase{"CaptionOnly", WindowStyle::Caption, false, Rect::from_size(1, 20, 638, 459)},
        GeometryCase{"ModalFrame", WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::ModalFrame,
                     false, Rect::from_size(4, 23, 632, 453)},
        GeometryCase{"NoFrame", WindowStyle::None, false, Rect::from_size(0, 0, 640, 480)}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return std::string(info.param.name); });

TEST(Geometry, TheHelpPopUpStandsAtTheRightEndOfTheMenuBar) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.set_menu({"m",
                   {{"File", 0, {{"Open", 1, {}, false}}, false},
                    {"Help", 0, {{"About", 9, {}, false}}, true},
                    {"Edit", 0, {{"Copy", 2, {}, false}}, false}}});
    const WindowFrame frame(main);
    // Items keep the order of the menu, not their order on the screen: index 1 is Help, which
    // stands at the right end, and Edit at index 2 closes up to File as if Help were not between
    // them.
    const std::vector<Rect>& items = frame.bar_items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].left, 1);
    EXPECT_EQ(items[2].left, items[0].right);
    // The window is 640 wide and has a border of 1 pixel, so the bar ends at 639.
    EXPECT_EQ(items[1].right, 639);
    EXPECT_EQ(items[1].top, 20);
    EXPECT_EQ(items[1].bottom, 38);
}
