// A bad history file at start is told in a message box over the main window, which takes no click until the
// box is answered.

#include "app/ShellScript.h"
#include "shell/WindowStates.h"
#include "support/FileText.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The centre of the main window's "Random Generator" button, away from the box in the middle of the screen.
const std::string RandomGeneratorOnScreen =
    ClickOnScreen(ClientLeft + 319 + 229 / 2, ClientTop + 400 + 35 / 2);

TEST(HistoryFaultBox, HoldsTheMainWindowUntilAnswered) {
    const test_support::TempFolder folder("pelk-fault-box");
    const std::filesystem::path file = folder / "draws.csv";
    test_support::write_file(file, "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
    ScriptOutcome run = RunShellScript("state\n" + RandomGeneratorOnScreen + "state\n" +
                                           Button(platform::ButtonOk) + RandomGeneratorOnScreen + "state\n",
                                       {}, file, FaultReport::MessageBox);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(run.states[0].dialog, "History file");
    EXPECT_EQ(run.states[1].dialog, "History file");
    EXPECT_EQ(run.states[1].selections.WindowState, ws_Main)
        << "the main window's button acted behind the box";
    // The same click opens the window once the box is answered.
    EXPECT_EQ(run.states[2].dialog, std::nullopt);
    EXPECT_EQ(run.states[2].selections.WindowState, ws_Random);
}

} // namespace
