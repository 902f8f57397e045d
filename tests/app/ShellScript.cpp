#include "ShellScript.h"

#include "AnalysisWindows.h"
#include "CommandNumbers.h"
#include "DatedWindows.h"
#include "Dialog.h"
#include "HeadlessPresenter.h"
#include "ScriptRunner.h"
#include "TAnalyzerApp.h"
#include "TAnalyzerWindow.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>
#include <iostream>
#include <sstream>

ScriptOutcome RunShellScript(const std::string& script, const std::function<void(TAnalyzerApp&)>& prepare,
                             const std::filesystem::path& historyFile, FaultReport faultReport) {
    ScriptOutcome outcome;
    platform::HeadlessPresenter presenter;
    presenter.set_fixed_time(platform::TimeOfDay{12, 0, 0, 0});
    platform::WindowSystem system(presenter);
    TAnalyzerApp app(system, historyFile, faultReport, LockHolding::WhileWriting);
    app.Selections().WindowState = -1; // the main window must set every selection it owns
    app.Selections().TestedNumber = 0;
    RegisterAnalysisWindows(app);
    RegisterDatedWindows(app);
    if (prepare)
        prepare(app);
    std::istringstream in(script);
    platform::ScriptRunner runner(system, presenter, in, std::cout, std::cerr, [&] {
        StateProbe probe;
        probe.selections = app.Selections();
        probe.json = app.StateJson();
        probe.mainMenuEnabled = app.MainWindow().menu()->is_enabled(cm_About);
        for (int item = cm_HelpFrequency; item <= cm_HelpRandom; ++item)
            EXPECT_EQ(app.MainWindow().menu()->is_enabled(item), probe.mainMenuEnabled) << item;
        if (const platform::Dialog* dialog = system.open_dialog())
            probe.dialog = dialog->title();
        const platform::Window* front = system.front_window();
        while (front && dynamic_cast<const platform::Dialog*>(front))
            front = front->parent();
        probe.front = front ? front->title() : "";
        for (const platform::Window* window = front; window; window = window->parent())
            for (int item : {cm_HelpChartDate, cm_HelpEntryDate, cm_HelpArchiveDate})
                if (window->menu() && !window->menu()->path_to(item).empty())
                    probe.dateHelpEnabled = window->menu()->is_enabled(item);
        outcome.states.push_back(probe);
        return probe.json;
    });
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = app.Run();
    outcome.errors = testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    outcome.history = app.History();
    return outcome;
}
