/*
 * Plays a script on a headless application and hands back what the tests compare: status, error
 * text, probes and final history. The application is set up first, with selections spoiled on
 * purpose and the caller's hook run, and only then does the script start. During the run, a
 * callback answers state requests by adding a probe to the outcome and returning the application's
 * JSON. The history is copied out last, while the application still exists.
 */
#include "app/ShellScript.h"

#include "platform/window/Dialog.h"
#include "platform/window/WindowSystem.h"
#include "program/HeadlessAnalyzer.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerWindow.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

ScriptOutcome RunShellScript(const std::string& script, const std::function<void(TAnalyzerApp&)>& prepare,
                             const std::filesystem::path& historyFile, FaultReport faultReport) {
    ScriptOutcome outcome;
    std::istringstream in(script);
    // The clock stands at noon, so that whatever depends on the time of day comes out the same in
    // every run.
    HeadlessAnalyzer run(in, std::cout, std::cerr,
                         {historyFile, platform::TimeOfDay{12, 0, 0, 0}, std::nullopt, faultReport});
    TAnalyzerApp& app = run.App();
    const platform::WindowSystem& system = run.System();
    app.Selections().WindowState = -1; // the main window must set every selection it owns
    app.Selections().TestedNumber = 0;
    // The default hook is an empty std::function, and calling that would throw.
    if (prepare)
        prepare(app);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = run.Run([&] {
        StateProbe probe;
        probe.selections = app.Selections();
        probe.json = app.StateJson();
        // About stands for the whole group: the two loops below expect the other items to be
        // enabled or grayed with it.
        probe.mainMenuEnabled = app.MainWindow().menu()->is_enabled(cm_About);
        for (int item = cm_HelpFrequency; item <= cm_HelpRandom; ++item)
            EXPECT_EQ(app.MainWindow().menu()->is_enabled(item), probe.mainMenuEnabled) << item;
        for (int item = cm_CheckNumbers; item <= cm_WheelNumbers; ++item)
            EXPECT_EQ(app.MainWindow().menu()->is_enabled(item), probe.mainMenuEnabled) << item;
        probe.chanceBandChecked = app.MainWindow().menu()->is_checked(cm_ChanceBand);
        if (const platform::Dialog* dialog = system.open_dialog())
            probe.dialog = dialog->title();
        const platform::Window* front = system.front_window();
        // Dialogs are passed over towards their parents, so front names the window beneath an open
        // dialog, whose own title is kept in dialog.
        while (front && dynamic_cast<const platform::Dialog*>(front))
            front = front->parent();
        probe.front = front ? front->title() : "";
        // The item may sit in the menu of a window below the front one, as when a view covers its
        // date window, so the parents are searched too. With no match the field stays empty, which
        // differs from false.
        for (const platform::Window* window = front; window; window = window->parent())
            for (int item : {cm_HelpChartDate, cm_HelpEntryDate, cm_HelpArchiveDate})
                if (window->menu() && !window->menu()->path_to(item).empty())
                    probe.dateHelpEnabled = window->menu()->is_enabled(item);
        outcome.states.push_back(probe);
        return probe.json;
    });
    outcome.errors = testing::internal::GetCapturedStderr();
    // The text is dropped, but the capture must still be ended, since googletest allows only one
    // stdout capture at a time.
    testing::internal::GetCapturedStdout();
    outcome.history = app.History();
    return outcome;
}
