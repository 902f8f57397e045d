// How commands, button clicks and mouse clicks reach the window objects, and what closing does.
#include "platform/SystemTestWindows.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace test_windows;
using Log = std::vector<std::string>;

namespace {

// The measures double on the screen: the offset 20, 20 becomes 40, 40 from the owner's client
// corner, and the 40 x 18 button becomes 80 x 36. The mouse points of ModalDialogEnds depend on
// these numbers.
const DialogTemplate small_dialog{
    "SMALL", "Small", 20, 20, 100, 40, {{DialogItemKind::PushButton, 1, "OK", 30, 15, 40, 18}}};

} // namespace

TEST(CommandRouting, AButtonClickNotifiesItsParentWithTheButtonsId) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.add_button(5, "Five", Rect::from_size(10, 10, 80, 30));
    PushButton& six = main.add_button(6, "Six", Rect::from_size(100, 10, 80, 30));
    desk.system.process_pending();
    desk.click(six.screen_center());
    // The whole log is compared, so this also shows that the click on the button did not reach
    // main as a mouse click of its own.
    EXPECT_EQ(desk.log, (Log{"main:button 6"}));
}

// Button id and command share the number 1013, and main handles that command. The click must still
// arrive as a button notice and the sent command as a command, each once.
TEST(CommandRouting, ButtonIdsAndCommandNumbersAreSeparateKeySpaces) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.handled_commands = {1013};
    PushButton& button = main.add_button(1013, "Exit", Rect::from_size(10, 10, 80, 30));
    desk.click(button.screen_center());
    desk.system.send_command(main, 1013);
    EXPECT_EQ(desk.log, (Log{"main:button 1013", "main:command 1013"}));
}

// Who holds the focus, which of the two windows handle command 7, and the windows that must see
// it, in order.
struct RoutingCase {
    const char* name;
    bool owned_window;    // a window owned by main stands in front
    bool focus_on_button; // Tab has put the focus on the front window's button
    std::set<int> owned_handles;
    std::set<int> main_handles;
    Log expected;
};

class CommandRoutingFromTheFocus : public testing::TestWithParam<RoutingCase> {};

// A command sent to the main window starts at the object holding the focus and goes up through the
// parents (a button's window, a window's owner) until one handles it.
TEST_P(CommandRoutingFromTheFocus, ReachesTheFirstHandlerUpFromTheFocus) {
    const RoutingCase& c = GetParam();
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.handled_commands = c.main_handles;
    main.add_button(1, "Main", Rect::from_size(10, 10, 80, 30));
    // The window expected to hold the focus: main, or the owned window once one is shown in front
    // of it.
    Window* front = &main;
    if (c.owned_window) {
        LoggingWindow& owned = desk.show("owned", &main);
        owned.handled_commands = c.owned_handles;
        owned.add_button(2, "Owned", Rect::from_size(10, 10, 80, 30));
        front = &owned;
    }
    if (c.focus_on_button) {
        // Tab moves the focus from the window to its first button. Without it the focus is on the
        // window itself, as the other branch checks.
        desk.press(Key::Tab);
        ASSERT_EQ(desk.system.focus(), front->controls().front().get());
    } else {
        ASSERT_EQ(desk.system.focus(), front);
    }
    // The target is main in all cases, even with the owned window in front; the focus decides who
    // sees the command first.
    desk.system.send_command(main, 7);
    EXPECT_EQ(desk.log, c.expected);
}

// A window logs a command whether or not it handles it, so an unhandled one leaves an entry at
// each window on its way up. With the owned window's set empty and {7} for main, the log is owned,
// then main; with {7} for owned, it ends there. The names become part of the test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandRoutingFromTheFocus,
    testing::Values(
        RoutingCase{"MainAlone", false, false, {}, {7}, {"main:command 7"}},
        RoutingCase{"FocusOnMainsButton", false, true, {}, {7}, {"main:command 7"}},
        RoutingCase{"OwnedWindowInFront", true, false, {7}, {7}, {"owned:command 7"}},
        RoutingCase{"FocusOnOwnedWindowsButton", true, true, {7}, {7}, {"owned:command 7"}},
        RoutingCase{"UnhandledGoesOnToTheOwner", true, true, {}, {7}, {"owned:command 7", "main:command 7"}},
        RoutingCase{"UnhandledByAllIsDropped", true, false, {}, {}, {"owned:command 7", "main:command 7"}}),
    [](const testing::TestParamInfo<RoutingCase>& info) { return std::string(info.param.name); });

// The button's handler posts 51 first and sends 50 second. The sent one runs inside the call,
// before "handler done" is logged; the posted one waits until the handler has returned.
TEST(CommandRouting, ASentCommandIsHandledBeforeTheSendReturnsAPostedOneInTurn) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.handled_commands = {50, 51};
    main.button_actions[1] = [&] {
        desk.system.post_command(main, 51);
        desk.system.send_command(main, 50);
        desk.log.push_back("handler done");
    };
    desk.click(main.add_button(1, "Go", Rect::from_size(10, 10, 80, 30)).screen_center());
    EXPECT_EQ(desk.log, (Log{"main:button 1", "main:command 50", "handler done", "main:command 51"}));
}

// One click in screen pixels, and what main must log for it, in client pixels.
struct ClientClickCase {
    const char* name;
    // The menu bar moves the client area down by 19 rows: its corner is at (1, 39) with a menu and
    // at (1, 20) without.
    bool menu;
    Point screen;
    Log expected;
};

class LeftButtonDown : public testing::TestWithParam<ClientClickCase> {};

// The expected numbers are the screen point less the client corner. Screen (11, 59) is client (10,
// 20) under a menu bar and (10, 39) without one. The button's centre is client (240, 215), which
// is screen (241, 254) with the menu.
TEST_P(LeftButtonDown, ComesInClientPixelsOnlyFromTheClientArea) {
    const ClientClickCase& c = GetParam();
    Desk desk;
    LoggingWindow& main = desk.show("main");
    if (c.menu)
        main.set_menu({"m", {{"Help", 0, {{"About", 9, {}, false}}, true}}});
    main.add_button(1, "Button", Rect::from_size(200, 200, 80, 30));
    desk.click(c.screen);
    EXPECT_EQ(desk.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftButtonDown,
    testing::Values(ClientClickCase{"BelowTheMenuBar", true, {11, 59}, {"main:down 10,20"}},
                    ClientClickCase{"TopLeftClientPixel", true, {1, 39}, {"main:down 0,0"}},
                    ClientClickCase{"WithoutMenu", false, {11, 59}, {"main:down 10,39"}},
                    ClientClickCase{"OnTheCaption", true, {300, 10}, {}},
                    ClientClickCase{"OnTheBorder", true, {0, 200}, {}},
                    ClientClickCase{"OnAButtonIsTheButtonsClick", true, {241, 254}, {"main:button 1"}}),
    [](const testing::TestParamInfo<ClientClickCase>& info) { return std::string(info.param.name); });

// Each window owns the next: main, owned, inner. Closing main works from the far end of that chain
// back, so a window's destroy entry comes after those of the windows it owns.
TEST(Closing, OwnedWindowsGoFirstAndEverythingLeavesTheScreen) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    LoggingWindow& owned = desk.show("owned", &main);
    LoggingWindow& inner = desk.show("inner", &owned);
    desk.system.process_pending();
    main.close();
    EXPECT_EQ(desk.log, (Log{"inner:destroy", "owned:destroy", "main:destroy"}));
    EXPECT_FALSE(main.is_shown() || owned.is_shown() || inner.is_shown());
    EXPECT_EQ(desk.system.front_window(), nullptr);
    EXPECT_EQ(desk.system.active_window(), nullptr);
}

// The handler of an owned window's exit button closes that window; the owner takes over with the focus
// on the button it had.
TEST(Closing, AWindowClosedInItsOwnHandlerHandsBackToItsOwner) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    main.add_button(1, "First", Rect::from_size(10, 10, 80, 30));
    PushButton& second = main.add_button(2, "Second", Rect::from_size(100, 10, 80, 30));
    // The click gives the second button the focus. As it is not the first in Tab order, the check
    // at the end can tell a remembered focus from one that starts over.
    desk.click(second.screen_center());
    LoggingWindow& owned = desk.show("owned", &main);
    // The action is set before the button with id 3 exists; it is looked up by id when the click
    // arrives.
    owned.button_actions[3] = [&] {
        owned.close();
        // Writes to the window after its close, which needs the object to outlast its own handler.
        // The colour is one that must not show up on the screen afterwards.
        owned.paint_color = magenta; // the object lives on until no handler runs
    };
    desk.click(owned.add_button(3, "Exit", Rect::from_size(10, 10, 80, 30)).screen_center());
    EXPECT_FALSE(owned.is_shown());
    EXPECT_EQ(desk.system.active_window(), &main);
    EXPECT_EQ(desk.system.focus(), &second);
    // Main shows its own green here and not magenta, so the closed window is no longer painted.
    EXPECT_EQ(desk.pixel(main, 300, 300), green);
}

TEST(ModalDialog, ItsOwnerTakesNoInputUntilItEnds) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    PushButton& button = main.add_button(1, "Owner's", Rect::from_size(400, 300, 80, 30));
    desk.system.process_pending();
    // The input is queued before run_modal, because that call does not return until the dialog has
    // ended. The button lies clear of the small dialog, so this click falls on the owner.
    desk.presenter.push(
        InputEvent::mouse(InputEventType::MouseDown, button.screen_center().x, button.screen_center().y));
    desk.presenter.push(
        InputEvent::mouse(InputEventType::MouseUp, button.screen_center().x, button.screen_center().y));
    // A press on the owner's plain client area, which would log a "main:down" entry if the owner
    // took input.
    desk.presenter.push(InputEvent::mouse(InputEventType::MouseDown, 300, 300));
    // Ends the dialog through its OK button; the clicks before it must have had no effect for the
    // dialog to get this far.
    desk.presenter.push(InputEvent::key_down(Key::Return));
    desk.presenter.push(InputEvent::key_up(Key::Return));
    const int result = desk.system.run_modal(std::make_unique<Dialog>(desk.system, &main, small_dialog));
    EXPECT_EQ(result, ButtonOk);
    EXPECT_EQ(desk.log, Log{});
    EXPECT_EQ(desk.system.active_window(), &main);
    // The same click as the one dropped above now works, so the owner takes input again once the
    // dialog is gone.
    desk.click(button.screen_center());
    EXPECT_EQ(desk.log, (Log{"main:button 1"}));
}

struct DialogEndCase {
    const char* name;
    std::vector<InputEvent> input;
    int result;
};

class ModalDialogEnds : public testing::TestWithParam<DialogEndCase> {};

// Queues the input, then lets run_modal read it in its own loop. With an empty list the dialog is
// cancelled as soon as the input has run out, so the call returns and does not wait.
TEST_P(ModalDialogEnds, WithTheResultOfTheWayItWasEnded) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    desk.system.process_pending();
    for (const InputEvent& event : GetParam().input)
        desk.presenter.push(event);
    EXPECT_EQ(desk.system.run_modal(std::make_unique<Dialog>(desk.system, &main, small_dialog)),
              GetParam().result);
    EXPECT_EQ(desk.system.open_dialog(), nullptr);
}

// The small dialog's frame stands at (1 + 40, 20 + 40) on the screen: its OK button's centre is 4 + 60 + 40
// across and 23 + 30 + 18 down from there, its system-menu box at 4..21 across and down.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModalDialogEnds,
    testing::Values(
        DialogEndCase{"Return", {InputEvent::key_down(Key::Return)}, ButtonOk},
        DialogEndCase{"Escape", {InputEvent::key_down(Key::Escape)}, ButtonCancel},
        DialogEndCase{"AltF4", {InputEvent::key_down(Key::Alt), InputEvent::key_down(Key::F4)}, ButtonCancel},
        DialogEndCase{"ClickOnOk",
                      {InputEvent::mouse(InputEventType::MouseDown, 145, 131),
                       InputEvent::mouse(InputEventType::MouseUp, 145, 131)},
                      ButtonOk},
        DialogEndCase{"CloseFromTheSystemMenu",
                      {InputEvent::mouse(InputEventType::MouseDown, 50, 70),
                       InputEvent::mouse(InputEventType::MouseUp, 50, 70), InputEvent::key_down(Key::Up),
                       InputEvent::key_down(Key::Return)},
                      ButtonCancel},
        DialogEndCase{"EndOfInput", {}, ButtonCancel}),
    [](const testing::TestParamInfo<DialogEndCase>& info) { return std::string(info.param.name); });

TEST(Keyboard, TabMovesTheFocusAmongButtonsInCreationOrderAndSpacePressesIt) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    std::vector<Window*> buttons;
    // The ids 30, 10, 20 put the buttons at x = 160, 60 and 110. Creation order thus differs from
    // both the order of the ids and the order from left to right, and Tab can follow only one of
    // them.
    for (int id : {30, 10, 20})
        buttons.push_back(&main.add_button(id, "B", Rect::from_size(10 + id * 5, 10, 40, 30)));
    std::vector<Window*> focus;
    // One press more than there are buttons, to see the focus go from the last back to the first.
    for (int i = 0; i < 4; ++i) {
        desk.press(Key::Tab);
        focus.push_back(desk.system.focus());
    }
    EXPECT_EQ(focus, (std::vector<Window*>{buttons[0], buttons[1], buttons[2], buttons[0]}));
    // The focus is back on the first button created, so Space must report id 30.
    desk.press(Key::Space);
    desk.press(Key::Return); // a push button of a plain window ignores Return
    EXPECT_EQ(desk.log, (Log{"main:button 30"}));
}

TEST(ZOrder, AnOwnedWindowStaysInFrontWhenItsOwnerIsClicked) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    LoggingWindow& owned = desk.show("owned", &main);
    owned.paint_color = blue;
    // Small enough to leave main's client area free at (50, 300), where the click goes.
    owned.set_frame(Rect::from_size(200, 200, 300, 200));
    desk.click({50, 300});
    // The active window and the front window part here: the click makes main active, but the
    // window it owns keeps its place above it.
    EXPECT_EQ(desk.system.active_window(), &main);
    EXPECT_EQ(desk.system.front_window(), &owned);
    EXPECT_EQ(desk.pixel(owned, 10, 10), blue);
    // Screen (50, 300) less main's client corner (1, 20), as it has no menu.
    EXPECT_EQ(desk.log, (Log{"main:down 49,280"}));
}

// The real window's close button ends the open dialog, lets its loop return, then closes the main window.
TEST(CloseRequest, EndsTheDialogsThenClosesTheMainWindow) {
    Desk desk;
    LoggingWindow& main = desk.show("main");
    // A value to be overwritten by the dialog's result; if the handler never ran, the comparison
    // with ButtonCancel would fail.
    int result = -1;
    // The dialog runs inside a button handler, so its loop is nested in that of run. It has to
    // return before the main loop can go on to close the window.
    main.button_actions[1] = [&] {
        result = desk.system.run_modal(std::make_unique<Dialog>(desk.system, &main, small_dialog));
    };
    const Point button = main.add_button(1, "Dialog", Rect::from_size(400, 300, 80, 30)).screen_center();
    desk.presenter.push(InputEvent::mouse(InputEventType::MouseDown, button.x, button.y));
    desk.presenter.push(InputEvent::mouse(InputEventType::MouseUp, button.x, button.y));
    // Queued behind the click that opens the dialog, so it is read while the dialog's own loop is
    // running. That one request has to end both the dialog and the main window.
    desk.presenter.push(InputEvent::close_request());
    EXPECT_EQ(desk.system.run(main), 0);
    EXPECT_EQ(result, ButtonCancel);
    // Just one destroy entry for main, after the handler's, and no further click or command.
    EXPECT_EQ(desk.log, (Log{"main:button 1", "main:destroy"}));
}

namespace {

// Counts the requests to minimize in place of carrying them out, so the test can tell one request
// from none or two.
struct MinimizeCountingPresenter : HeadlessPresenter {
    int minimized = 0;
    void minimize() override { ++minimized; }
};

struct MinimizeCase {
    const char* name;
    std::vector<InputEvent> input;
    int minimized;
};

// Runs each input on a system of its own with a counting presenter.
class Minimize : public testing::TestWithParam<MinimizeCase> {};

// The main window's minimize box, and Minimize on its system menu, minimize the real window.
TEST_P(Minimize, MinimizesTheRealWindow) {
    // Declared before the system that is built on it, so that it is destroyed after it.
    MinimizeCountingPresenter presenter;
    WindowSystem system(presenter);
    Log log;
    LoggingWindow& main = system.show(std::make_unique<LoggingWindow>(system, nullptr, "main", log));
    // Sets the style explicitly, because the cases need both the minimize box and the system menu
    // on the caption.
    main.set_style(WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::MinimizeBox);
    for (const InputEvent& event : GetParam().input)
        system.post_input(event);
    system.process_pending();
    // Pressing the box is not enough: with the press at x = 630 and the release at 600, left of
    // the box, the count must stay 0.
    EXPECT_EQ(presenter.minimized, GetParam().minimized);
    // Minimizing concerns the real window; the window object inside the system stays shown.
    EXPECT_TRUE(main.is_shown());
}

// The minimize box is the square at the right end of the caption, x 621..638.
INSTANTIATE_TEST_SUITE_P(
    Cases, Minimize,
    testing::Values(MinimizeCase{"BoxClicked",
                                 {InputEvent::mouse(InputEventType::MouseDown, 630, 10),
                                  InputEvent::mouse(InputEventType::MouseUp, 630, 10)},
                                 1},
                    MinimizeCase{"BoxPressedButReleasedOutside",
                                 {InputEvent::mouse(InputEventType::MouseDown, 630, 10),
                                  InputEvent::mouse(InputEventType::MouseMove, 600, 10),
                                  InputEvent::mouse(InputEventType::MouseUp, 600, 10)},
                                 0},
                    MinimizeCase{"SystemMenu",
                                 {InputEvent::mouse(InputEventType::MouseDown, 8, 8),
                                  InputEvent::mouse(InputEventType::MouseUp, 8, 8),
                                  InputEvent::key_down(Key::Down), InputEvent::key_down(Key::Return)},
                                 1}),
    [](const testing::TestParamInfo<MinimizeCase>& info) { return std::string(info.param.name); });

} // namespace
