// The headless script driving the demo window: its errors, and menus, dialogs and keys as a user uses them.
#include "platform/DemoScript.h"
#include "platform/SystemTestWindows.h"
#include "platform/script/ScriptKeys.h"
#include "platform/script/ScriptRunner.h"
#include "platform_demo/DemoWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One faulty script and the exact message it must give, without the final newline. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ErrorCase {
    const char* name;
    std::string script;
    std::string error;
};

class ScriptErrors : public testing::TestWithParam<ErrorCase> {};

// Most scripts put a valid state line after the faulty one. If the run went on past the error,
// that line would print, and the output would no longer be empty.
TEST_P(ScriptErrors, StopTheRunWithTheLineAndTheReason) {
    const DemoOutcome run = run_demo_script(GetParam().script);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, std::string(GetParam().error) + "\n");
    EXPECT_EQ(run.out, "") << "nothing after the failing line runs";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrors,
    testing::Values(
        ErrorCase{"UnknownCommand", "bogus\nstate\n", "script:1: unknown command 'bogus'"},
        ErrorCase{"LinesCountCommentsAndBlanks",
                  "# a comment\n\n  \n" + button_line(DemoWindow::id_Count) + "click 1\nstate\n",
                  "script:5: click takes two numbers"},
        ErrorCase{"NotANumber", "button 10x\nstate\n", "script:1: '10x' is not a number"},
        ErrorCase{"TooManyNumbers", "button 101 102\nstate\n", "script:1: button takes one number"},
        ErrorCase{"NoSuchButton", "button 999\nstate\n", "script:1: no button 999 in the front window"},
        ErrorCase{"ButtonOfAWindowBehind",
                  menu_line(DemoWindow::cm_Dialog) + button_line(DemoWindow::id_Count) + "state\n",
                  "script:2: no button " + std::to_string(DemoWindow::id_Count) + " in the front window"},
        ErrorCase{"GrayedMenuItem", menu_line(DemoWindow::cm_Grayed) + "state\n",
                  "script:1: menu item " + std::to_string(DemoWindow::cm_Grayed) + " is grayed"},
        ErrorCase{"MissingMenuItem", "menu 999\nstate\n", "script:1: no menu item 999 in the front window"},
        ErrorCase{"DialogHasNoMenu",
                  menu_line(DemoWindow::cm_Dialog) + menu_line(DemoWindow::cm_Message) + "state\n",
                  "script:2: no menu item " + std::to_string(DemoWindow::cm_Message) +
                      " in the front window"},
        ErrorCase{"UnknownKey", "key Shift\nstate\n", "script:1: unknown key 'Shift'"},
        ErrorCase{"ClickOffTheScreen", "click 700 10\nstate\n", "script:1: 700 10 is outside the screen"},
        ErrorCase{"DragOffTheScreen", "drag 10 10 10 480\nstate\n", "script:1: 10 480 is outside the screen"},
        ErrorCase{"ShotWithoutFile", "shot\nstate\n", "script:1: shot takes a file name"},
        ErrorCase{"StateWithArguments", "state now\n", "script:1: state takes no argument"},
        // Bytes of the script are quoted as a history file's are, so that none reaches the terminal raw.
        ErrorCase{"ControlBytesOfACommand", "\x1b[2J\x7f\xff\nstate\n",
                  "script:1: unknown command '\\x1b[2J\\x7f\\xff'"},
        ErrorCase{"ControlBytesOfANumber", "button 1\x1b\nstate\n", "script:1: '1\\x1b' is not a number"},
        ErrorCase{"ControlBytesOfAKey", "key F\x07\nstate\n", "script:1: unknown key 'F\\x07'"},
        ErrorCase{"ALongCommand", std::string(50, 'x') + "\nstate\n",
                  "script:1: unknown command '" + std::string(40, 'x') + "'..."}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// Running out of lines is a normal end, with status 0. The two state lines print 0 and then 1,
// which shows that the button's click has been handled before the next line of the script runs.
TEST(Script, EndsWithStatusZeroAfterPrintingEachState) {
    const DemoOutcome run = run_demo_script("state\n" + button_line(DemoWindow::id_Count) + "state\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out, "{\"front\":\"Platform Demo\",\"dialog\":null,\"count\":0,\"answer\":0}\n"
                       "{\"front\":\"Platform Demo\",\"dialog\":null,\"count\":1,\"answer\":0}\n");
}

// The system, presenter and runner are put together by hand here, because the test needs a runner
// that was given no state callback.
TEST(Script, StateWithoutACallbackIsAnError) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    std::istringstream input("state\n");
    std::ostringstream out, errors;
    // The empty last argument is the missing state callback. The runner is made before the window
    // system runs, and its failure comes back as the result of run().
    platform::ScriptRunner runner(system, presenter, input, out, errors, {});
    platform::Window& window = system.show(std::make_unique<DemoWindow>(system));
    EXPECT_EQ(system.run(window), 1);
    EXPECT_EQ(errors.str(), "script:1: this program gives no state\n");
    EXPECT_EQ(out.str(), "");
}

// Every key name of the script that the window system leaves to the windows arrives as that key: all but
// the menu's, the focus's and Alt+F4.
TEST(Script, KeyNamesPressTheirKeys) {
    // The filter goes by the key alone, whatever modifiers a name carries, so any name that
    // presses F4 or Tab is left out. These keys open the menu, move the focus or close the window
    // instead of reaching it as plain keys.
    const std::set<platform::Key> systemKeys = {platform::Key::Alt, platform::Key::F10, platform::Key::Tab,
                                                platform::Key::F4};
    // One letter and one digit are added by hand. The other names come from script_keys(), so a
    // key added to that list is tested here without a change, unless the window system takes it
    // for itself.
    std::vector<std::string> names = {"C", "7"};
    for (const platform::ScriptKey& named : platform::script_keys())
        if (!systemKeys.contains(named.key))
            names.emplace_back(named.name);
    std::string script;
    for (const std::string& name : names)
        script += "key " + name + "\n";
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    std::istringstream input(script + "key c\n");
    std::ostringstream out, errors;
    platform::ScriptRunner runner(system, presenter, input, out, errors, {});
    std::vector<std::string> log;
    auto& window = system.show(std::make_unique<test_windows::LoggingWindow>(system, nullptr, "w", log));
    // Key logging has to be switched on before run(), since the script's keys are pressed during
    // the run.
    window.logs_keys = true;
    EXPECT_EQ(system.run(window), 0);
    // The log must equal this list exactly, in script order. A key that is lost, doubled, renamed
    // or delivered out of turn fails the test, and so does any other entry in the log.
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back("w:key " + name);
    expected.push_back("w:key C"); // letters are upper case, as the keys are
    EXPECT_EQ(log, expected);
}

TEST(Script, AShotFileThatCannotBeWrittenIsAnError) {
    const DemoOutcome run = run_demo_script("screen /nonexistent-folder/screen.png\n");
    EXPECT_EQ(run.status, 1);
    // Only the start of the message is compared: it must name the line, while the reason that
    // follows is left open.
    EXPECT_TRUE(run.errors.starts_with("script:1: ")) << run.errors;
}

// A script and the state it must leave behind. The script may not contain a state line of its own,
// because the test adds one and compares the whole output with a single line.
struct StateCase {
    const char* name;
    std::string script;
    const char* state; // the last state line
};

class ScriptSteps : public testing::TestWithParam<StateCase> {};

TEST_P(ScriptSteps, LeaveTheDemoInTheExpectedState) {
    const DemoOutcome run = run_demo_script(std::string(GetParam().script) + "state\n");
    // The status is asserted first, so that a script that stops early shows its error message and
    // not just a missing state line.
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out, std::string(GetParam().state) + "\n");
}

// Builds the expected JSON line at compile time by joining string literals. The front and dialog
// arguments bring their own JSON quotes, so that null can be passed without any; count and answer
// are turned into text as written and so must be plain numbers. STATE("\"Question\"",
// "\"Question\"", 0, 0) gives {"front":"Question","dialog":"Question","count":0,"answer":0}.
#define STATE(front, dialog, count, answer)                                                                  \
    "{\"front\":" front ",\"dialog\":" dialog ",\"count\":" #count ",\"answer\":" #answer "}"

// Each case starts a new demo, with count and answer at 0. Answers are the number of the button
// that ended the question: 6 for Yes, 7 for No and 2 for Escape. The question starts on Yes and
// has two stops, so one Tab or one Shift+Tab leads to No, and two Tabs lead back to Yes. Clicks
// with a negative y land above the client area, on the menu bar at -10 or the system menu at -30.
// In EscapeBacksOutLevelByLevel three Escapes leave the nested pop-up, the pop-up and the bar, so
// the last Return finds no menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptSteps,
    testing::Values(
        // Menus, by the script's menu command and by the keyboard.
        StateCase{"MenuOpensNestedPopUps", menu_line(DemoWindow::cm_Count) + menu_line(DemoWindow::cm_Count),
                  STATE("\"Platform Demo\"", "null", 2, 0)},
        StateCase{"EnabledItemCanBeChosen",
                  menu_line(DemoWindow::cm_ToggleGrayed) + menu_line(DemoWindow::cm_Grayed),
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"AltArrowsAndReturn",
                  "key Alt\nkey Down\nkey Up\nkey Return\nkey Down\nkey Down\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"ReturnOnAGrayedItemDoesNothing", "key F10\nkey Down\nkey Up\nkey Right\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"EscapeBacksOutLevelByLevel",
                  "key F10\nkey Down\nkey Up\nkey Right\nkey Escape\nkey Escape\nkey Escape\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"LeftAndRightWalkTheBar", "key Alt\nkey Right\nkey Down\nkey Left\nkey Return\n",
                  STATE("\"Demo Dialog\"", "\"Demo Dialog\"", 0, 0)},
        StateCase{"ALetterPicksTheItem", "key Alt\nkey A\nkey Q\n",
                  STATE("\"Question\"", "\"Question\"", 0, 0)},
        StateCase{"AltAgainLeavesTheMenu", "key Alt\nkey Alt\nkey Down\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"AClickElsewhereClosesTheMenu", "key Alt\nkey Down\nclick 300 300\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        // The menu command works whatever menu is open, as a click on the item would.
        StateCase{"MenuWithItsPopUpOpen", "click 20 -10\n" + menu_line(DemoWindow::cm_Count),
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"MenuWithAnotherPopUpOpen", "click 610 -10\n" + menu_line(DemoWindow::cm_Count),
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"MenuWithANestedPopUpOpen",
                  "key F10\nkey Down\nkey Up\nkey Right\n" + menu_line(DemoWindow::cm_Count),
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"MenuWithTheSystemMenuOpen", "click 5 -30\n" + menu_line(DemoWindow::cm_Count),
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"MenuWithTheBarHighlighted", "key Alt\n" + menu_line(DemoWindow::cm_Count),
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"MenuOpeningADialogWithAPopUpOpen", "click 20 -10\n" + menu_line(DemoWindow::cm_Dialog),
                  STATE("\"Demo Dialog\"", "\"Demo Dialog\"", 0, 0)},
        // Dialogs and message boxes.
        StateCase{"DialogStaysOpen", menu_line(DemoWindow::cm_Dialog),
                  STATE("\"Demo Dialog\"", "\"Demo Dialog\"", 0, 0)},
        StateCase{"DialogEndsWithOk", menu_line(DemoWindow::cm_Dialog) + button_line(platform::ButtonOk),
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"DialogEndsWithReturn", menu_line(DemoWindow::cm_Dialog) + "key Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"DialogEndsWithEscape", menu_line(DemoWindow::cm_Dialog) + "key Escape\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"DialogEndsWithAltF4", menu_line(DemoWindow::cm_Dialog) + "key Alt+F4\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"DialogClosedFromItsSystemMenu",
                  menu_line(DemoWindow::cm_Dialog) + "click -2 -10\nkey Down\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"ButtonOpensTheDialogByAPostedCommand", button_line(DemoWindow::id_Dialog),
                  STATE("\"Demo Dialog\"", "\"Demo Dialog\"", 0, 0)},
        StateCase{"QuestionAnsweredYes",
                  menu_line(DemoWindow::cm_Question) + button_line(platform::ButtonYes),
                  STATE("\"Platform Demo\"", "null", 0, 6)},
        StateCase{"QuestionAnsweredNo", menu_line(DemoWindow::cm_Question) + button_line(platform::ButtonNo),
                  STATE("\"Platform Demo\"", "null", 0, 7)},
        StateCase{"ReturnPressesTheFocusedButton",
                  menu_line(DemoWindow::cm_Question) + "key Tab\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 7)},
        StateCase{"SpacePressesTheFocusedButton",
                  menu_line(DemoWindow::cm_Question) + "key Tab\nkey Tab\nkey Space\n",
                  STATE("\"Platform Demo\"", "null", 0, 6)},
        StateCase{"EscapeCancelsTheQuestion", menu_line(DemoWindow::cm_Question) + "key Escape\n",
                  STATE("\"Platform Demo\"", "null", 0, 2)},
        // Windows, buttons and the keyboard.
        StateCase{"TabAndSpaceClickAButton", "key Tab\nkey Space\nkey Space\n",
                  STATE("\"Platform Demo\"", "null", 2, 0)},
        StateCase{"ShiftTabStepsBack", "key Tab\nkey Tab\nkey Shift+Tab\nkey Space\n",
                  STATE("\"Platform Demo\"", "null", 1, 0)},
        StateCase{"ShiftTabInAMessageBox", menu_line(DemoWindow::cm_Question) + "key Shift+Tab\nkey Return\n",
                  STATE("\"Platform Demo\"", "null", 0, 7)},
        // A key the window system does not use reaches the application's window.
        StateCase{"ALetterReachesTheWindow", "key C\nkey c\nkey D\n",
                  STATE("\"Platform Demo\"", "null", 2, 0)},
        StateCase{"ALetterBehindADialogIsNotTheWindows", menu_line(DemoWindow::cm_Dialog) + "key C\n",
                  STATE("\"Demo Dialog\"", "\"Demo Dialog\"", 0, 0)},
        StateCase{"OwnedWindowInFront", button_line(DemoWindow::id_Second),
                  STATE("\"Second Window\"", "null", 0, 0)},
        StateCase{"CommandFromTheOwnedWindowReachesTheOwner",
                  button_line(DemoWindow::id_Second) + button_line(DemoWindow::id_Count) +
                      button_line(DemoWindow::id_Count),
                  STATE("\"Second Window\"", "null", 2, 0)},
        StateCase{"NoSystemMenuNoAltF4", button_line(DemoWindow::id_Second) + "key Alt+F4\n",
                  STATE("\"Second Window\"", "null", 0, 0)},
        StateCase{"OwnedWindowExits", button_line(DemoWindow::id_Second) + button_line(DemoWindow::id_Exit),
                  STATE("\"Platform Demo\"", "null", 0, 0)},
        StateCase{"ClickingTheOwnerLeavesTheOwnedInFront",
                  button_line(DemoWindow::id_Second) + "drag 320 10 420 110\nclick 10 10\n",
                  STATE("\"Second Window\"", "null", 0, 0)}),
    [](const testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// A script whose last step must close the main window and thereby end the run.
struct EndCase {
    const char* name;
    std::string script;
};

class ScriptEnds : public testing::TestWithParam<EndCase> {};

// Closing the main window ends the run with status 0; the lines after it are never read.
TEST_P(ScriptEnds, WhenTheMainWindowCloses) {
    // Two lines stand guard after the script: state would print something if it were read, and
    // bogus would give status 1 and an error. Empty output and status 0 together show that neither
    // was reached.
    const DemoOutcome run = run_demo_script(std::string(GetParam().script) + "state\nbogus\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.errors, "");
}

// Shift+Tab from the start wraps round to the last button, Exit, and Up in the freshly opened
// system menu wraps to its last item. The owned window ignores Alt+F4, as NoSystemMenuNoAltF4
// shows, so in the last case the main window has to be made active first; without that click the
// run would go on to the state line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptEnds,
    testing::Values(
        EndCase{"ExitButton", button_line(DemoWindow::id_Exit)}, EndCase{"AltF4", "key Alt+F4\n"},
        EndCase{"ShiftTabToTheLastButtonExit", "key Shift+Tab\nkey Space\n"},
        EndCase{"SystemMenuClose", "click 5 -30\nkey Up\nkey Return\n"},
        // The owned window moved aside, a click on the main window's caption makes the main window active.
        EndCase{"AltF4WithTheOwnedWindowOpen",
                button_line(DemoWindow::id_Second) + "drag 320 10 420 110\nclick -51 -129\nkey Alt+F4\n"}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

} // namespace
