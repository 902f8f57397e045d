// Where keys go: the window system's own keys (menus, focus, buttons), and the rest to the window objects.
#include "platform/SystemTestWindows.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;
using namespace test_windows;
using Log = std::vector<std::string>;

namespace {

// A full key stroke, down and up. The character matters for Key::Character, where it tells which
// letter or digit was typed.
std::vector<InputEvent> press(Key key, char character = 0) {
    return {InputEvent::key_down(key, character), InputEvent::key_up(key, character)};
}

// The modifier goes down first and comes up last, so it is held during both the down and the up of
// the other key.
std::vector<InputEvent> held(Key modifier, Key key) {
    return {InputEvent::key_down(modifier), InputEvent::key_down(key), InputEvent::key_up(key),
            InputEvent::key_up(modifier)};
}

// Joins key strokes into one input list. The left side is taken by value, so a chain of + extends
// a copy and shared lists such as tab stay as they are.
std::vector<InputEvent> operator+(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct KeyCase {
    const char* name;
    // May be empty, in which case the main window with its one button is used as it is. Otherwise
    // it runs after that button is added and before any input.
    std::function<void(Desk&, LoggingWindow& main)> setup;
    std::vector<InputEvent> input;
    // The whole log in order, so a key delivered to one window too many fails as surely as a
    // missing one.
    Log expected;
};

class KeyDelivery : public testing::TestWithParam<KeyCase> {};

// The input is posted in full before any of it is processed, so focus and menu state must carry
// over from one event to the next within a single run of the queue.
TEST_P(KeyDelivery, UnusedKeysGoFromTheFocusUpThroughTheParents) {
    const KeyCase& c = GetParam();
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.logs_keys = true;
    main.add_button(1, "One", Rect::from_size(10, 10, 80, 30));
    if (c.setup)
        c.setup(desk, main);
    for (const InputEvent& event : c.input)
        desk.system.post_input(event);
    desk.system.process_pending();
    EXPECT_EQ(desk.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDelivery,
    testing::Values(
        KeyCase{"LettersDigitsAndOtherKeys",
                {},
                press(Key::Character, 'C') + press(Key::Character, '7') + press(Key::F12) + press(Key::Left) +
                    press(Key::Return) + press(Key::Escape) + press(Key::F4),
                {"main:key C", "main:key 7", "main:key F12", "main:key Left", "main:key Return",
                 "main:key Escape", "main:key F4"}},
        KeyCase{"FromAFocusedButtonToItsWindow",
                {},
                press(Key::Tab) + press(Key::Character, 'C'),
                {"main:key C"}},
        // Space with no button focused is the window's; on a focused button it presses the button.
        KeyCase{"SpaceWithoutAndWithAFocusedButton",
                {},
                press(Key::Space) + press(Key::Tab) + press(Key::Space),
                {"main:key Space", "main:button 1"}},
        KeyCase{"TheWindowSystemsOwnKeysStayThere",
                {},
                press(Key::Tab) + held(Key::Shift, Key::Tab) + press(Key::Alt) + press(Key::F10) +
                    held(Key::Alt, Key::F4),
                {}},
        KeyCase{"AnOpenMenuTakesTheKeys",
                [](Desk&, LoggingWindow& main) {
                    // The first F10 opens the menu, which swallows X and Left; the second closes
                    // it, so only the C after it reaches the window.
                    main.set_menu({"m", {{"Menu", 0, {{"Item", 5, {}, false}}, false}}});
                },
                press(Key::F10) + press(Key::Character, 'X') + press(Key::Left) + press(Key::F10) +
                    press(Key::Character, 'C'),
                {"main:key C"}},
        KeyCase{"UnhandledByTheOwnedWindowGoesOnToTheOwner",
                [](Desk& desk, LoggingWindow&) {
                    // The main window is the front window at this point, so it becomes the owner.
                    // Both windows log the key, the owned one first.
                    desk.show("owned", desk.system.front_window()).logs_keys = true;
                },
                press(Key::Character, 'C'),
                {"owned:key C", "main:key C"}},
        KeyCase{"HandledByTheOwnedWindowStopsThere",
                [](Desk& desk, LoggingWindow&) {
                    LoggingWindow& owned = desk.show("owned", desk.system.front_window());
                    owned.logs_keys = true;
                    // Only character keys count as handled here: C ends at the owned window, while
                    // F12 is logged there and then by the owner as well.
                    owned.handled_keys = {Key::Character};
                },
                press(Key::Character, 'C') + press(Key::F12),
                {"owned:key C", "owned:key F12", "main:key F12"}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// A modal dialog keeps Return and Escape; what it leaves goes on to its owner, which can tell by
// is_enabled() that a dialog stands in front of it.
TEST(KeyDelivery, ADialogLeavesItsOwnerTheKeysItDoesNotUse) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.logs_keys = true;
    // The template has no Cancel button, yet Escape must still end the dialog with ButtonCancel.
    const DialogTemplate small{
        "D", "Small", 20, 20, 100, 40, {{DialogItemKind::PushButton, 1, "OK", 30, 15, 40, 18}}};
    // Pushed to the presenter beforehand, since run_modal keeps control until the dialog ends.
    // Escape comes last because no key after it would reach the dialog.
    for (const InputEvent& event : press(Key::Character, 'C') + press(Key::F12) + press(Key::Escape))
        desk.presenter.push(event);
    EXPECT_EQ(desk.system.run_modal(std::make_unique<Dialog>(desk.system, &main, small)), ButtonCancel);
    EXPECT_EQ(desk.log, (Log{"main:key C", "main:key F12"}));
}

// Each entry of presses is processed on its own and matched by one entry of focus, so both lists
// need the same length.
struct FocusStepCase {
    const char* name;
    std::vector<std::vector<InputEvent>> presses;
    std::vector<int> focus; // the index of the focused button after each press
};

class FocusSteps : public testing::TestWithParam<FocusStepCase> {};

TEST_P(FocusSteps, TabGoesForwardAndShiftTabBackAmongTheButtons) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    std::vector<Window*> buttons;
    // Created in the order 30, 10, 20 and placed at x = 160, 60 and 110, so the order of creation
    // differs from that of the ids and of the positions. The expected indices follow creation,
    // which is therefore the order Tab uses.
    for (int id : {30, 10, 20})
        buttons.push_back(&main.add_button(id, "B", Rect::from_size(10 + id * 5, 10, 40, 30)));
    std::vector<int> focus;
    for (const std::vector<InputEvent>& press : GetParam().presses) {
        for (const InputEvent& event : press)
            desk.system.post_input(event);
        desk.system.process_pending();
        // If no button has the focus, find returns the end and the index is 3, which no case
        // expects.
        focus.push_back(static_cast<int>(std::ranges::find(buttons, desk.system.focus()) - buttons.begin()));
    }
    EXPECT_EQ(focus, GetParam().focus);
}

const std::vector<InputEvent> tab = press(Key::Tab);
const std::vector<InputEvent> shift_tab = held(Key::Shift, Key::Tab);

// In the last case Tab reaches button 0, pressing Shift alone leaves it there, Tab with Shift held
// wraps back to 2, releasing Shift changes nothing, and a plain Tab wraps forward to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusSteps,
    testing::Values(
        FocusStepCase{"ShiftTabFromTheWindowGoesToTheLastAndWraps",
                      {shift_tab, shift_tab, shift_tab, shift_tab},
                      {2, 1, 0, 2}},
        FocusStepCase{"ForwardThenBack", {tab, tab, shift_tab, tab, tab, tab}, {0, 1, 0, 1, 2, 0}},
        // Shift counts only while it is held.
        FocusStepCase{"ShiftReleased",
                      {tab, {InputEvent::key_down(Key::Shift)}, tab, {InputEvent::key_up(Key::Shift)}, tab},
                      {0, 0, 2, 2, 0}}),
    [](const testing::TestParamInfo<FocusStepCase>& info) { return std::string(info.param.name); });

// A grayed button takes no click, from the mouse or Space, Tab passes it by, and its caption is gray.
TEST(GrayedButton, TakesNoClickAndNoFocus) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    PushButton& first = main.add_button(10, "First", Rect::from_size(10, 10, 80, 30));
    PushButton& grayed = main.add_button(20, "Grayed", Rect::from_size(100, 10, 80, 30));
    PushButton& last = main.add_button(30, "Last", Rect::from_size(190, 10, 80, 30));
    grayed.set_grayed(true);
    desk.system.process_pending();

    desk.click(grayed.screen_center());
    EXPECT_EQ(desk.log, Log{});
    // The click must not move the focus either, so it stays with the window and the first Tab
    // below starts from there.
    EXPECT_EQ(desk.system.focus(), &main);
    desk.press(Key::Tab);
    // The second Tab would land on the grayed button in the middle and goes on to the last one
    // instead.
    desk.press(Key::Tab);
    EXPECT_EQ(desk.system.focus(), &last);
    desk.press(Key::Tab);
    EXPECT_EQ(desk.system.focus(), &first);
    // Going backwards from the first button wraps to the last.
    for (const InputEvent& event : held(Key::Shift, Key::Tab))
        desk.system.post_input(event);
    desk.system.process_pending();
    EXPECT_EQ(desk.system.focus(), &last);

    // Grayed while it holds the focus, it keeps it but Space does not press it.
    last.set_grayed(true);
    desk.press(Key::Space);
    EXPECT_EQ(desk.log, Log{});
    last.set_grayed(false);
    // No Tab or click comes in between, so this press works only because the button kept the focus
    // while it was grayed.
    desk.press(Key::Space);
    EXPECT_EQ(desk.log, Log{"main:button 30"});

    // The caption of the grayed button, inside its bevel, is gray; that of a button that is not is black.
    auto inks = [&](const PushButton& button) {
        // Gathers the distinct colours as 0xRRGGBB numbers, so (192, 192, 192) becomes 0xC0C0C0.
        // The outer 3 pixels are left out on each side to keep the bevel's colours from being
        // counted.
        std::set<std::uint32_t> colors;
        for (int y = 3; y < button.frame().height() - 3; ++y)
            for (int x = 3; x < button.frame().width() - 3; ++x) {
                // The button's frame is relative to the window's client area, which is what the
                // pixel lookup takes.
                const Color c = desk.pixel(main, button.frame().left + x, button.frame().top + y);
                colors.insert(std::uint32_t{c.red} << 16 | std::uint32_t{c.green} << 8 | c.blue);
            }
        return colors;
    };
    const std::set<std::uint32_t> face_and_gray{0xC0C0C0, 0x808080};
    // The sets must be equal, so one black pixel left in the caption fails. For the other button
    // it is enough that black occurs.
    EXPECT_EQ(inks(grayed), face_and_gray);
    EXPECT_TRUE(inks(first).contains(0x000000));
}

} // namespace
