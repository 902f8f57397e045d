// A run on simulated draws: the windows show them under a caption that says so, and nothing is ever saved.

#include "data/HistoryFile.h"
#include "data/HistorySave.h"
#include "dated/EntrySaving.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/WindowSystem.h"
#include "shell/TAnalyzerApp.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(SimulatedRun, ShowsFairDrawsOnTheDatesOfTheHistoryFile) {
    test_support::TempFolder folder("pelk-simulated");
    const fs::path file = folder / "draws.csv";
    DrawHistory real;
    real.LoadHistory();
    std::vector<Draw> longer = real.DrawArchive();
    // One draw more than the history loaded above, so that the count checked below shows the
    // length was taken from the file.
    longer.push_back(Draw{{1, 2, 3, 4, 5}});
    ASSERT_TRUE(ReplaceHistoryFile(file, longer));

    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    // The last argument, 7, is the seed that makes this a simulated run; Source() and the JSON
    // state report it back.
    TAnalyzerApp app(system, file, FaultReport::StandardError, LockHolding::WhileWriting, 7);
    app.LoadHistory();
    EXPECT_EQ(app.History().DrawCount(), 619);
    // The count equals the file's but the draws must differ, or the real ones would have been
    // shown as simulated.
    EXPECT_NE(app.History().DrawArchive(), longer);
    EXPECT_EQ(app.Source().simulated, 7u);
    // The comma after the 7 closes the value, so that 70, for example, would not match.
    EXPECT_NE(app.StateJson().find(",\"simulated\":7,"), std::string::npos) << app.StateJson();
}

// The refusal is checked in the returned error, in the history in memory and in the folder on
// disk.
TEST(SimulatedRun, SavingIsRefusedAndTheHistoryFileIsUntouched) {
    test_support::TempFolder folder("pelk-simulated");
    const fs::path file = folder / "draws.csv";
    DrawHistory real;
    real.LoadHistory();
    ASSERT_TRUE(ReplaceHistoryFile(file, real.DrawArchive()));
    const std::string before = test_support::read_file(file);

    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    TAnalyzerApp app(system, file, FaultReport::StandardError, LockHolding::WhileWriting, 7);
    app.LoadHistory();
    const std::vector<Draw> simulated = app.History().DrawArchive();
    // Selects the entry after the last draw, the place of a new one. The two selections must
    // agree: SelectedDraw is DrawCount - NextRecentIndex + SelectedRecent, which here comes to
    // DrawCount.
    app.Selections().SelectedRecent = NextRecentIndex;
    app.Selections().SelectedDraw = app.History().DrawCount();

    auto saved = SaveEnteredDraw(app, Draw{{1, 2, 3, 4, 5}});
    ASSERT_FALSE(saved);
    // The reason must name the simulation and its seed, so a refusal on other grounds does not
    // pass.
    EXPECT_NE(saved.error().reason.find("simulated (seed 7)"), std::string::npos) << saved.error().reason;
    EXPECT_EQ(app.History().DrawArchive(), simulated);
    EXPECT_EQ(test_support::read_file(file), before);
    // The folder still holds one entry, draws.csv, so the refused save left no further file beside
    // it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// Leaving out the seed makes the run a real one. The JSON state still carries the key, with null
// as its value, so a reader can tell the two kinds of run apart.
TEST(SimulatedRun, ARealRunSaysItIsNotSimulated) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    TAnalyzerApp app(system, "/nonexistent/pelk-analyzer/draws.csv", FaultReport::StandardError,
                     LockHolding::WhileWriting);
    app.LoadHistory();
    EXPECT_EQ(app.Source().simulated, std::nullopt);
    EXPECT_NE(app.StateJson().find(",\"simulated\":null,"), std::string::npos) << app.StateJson();
}

} // namespace
