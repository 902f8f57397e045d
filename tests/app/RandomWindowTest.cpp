// The random numbers window: the order in which the set is shown.

#include "analyses/TRandomWindow.h"
#include "app/RandomClock.h"
#include "app/ShellScript.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/RandomSet.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"
#include "support/ScriptSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// Leaves the clock at the harness's fixed time, unlike RegisterRandomLater, for tests that do not
// generate a new set.
void RegisterRandom(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Random, [](TAnalyzerApp& owner, TAnalyzerWindow& parent) {
        return std::make_unique<TRandomWindow>(owner, parent);
    });
}

// Takes a copy, so the caller keeps the set in drawn order to compare with.
RandomNumbers Sorted(RandomNumbers set) {
    std::ranges::sort(set);
    return set;
}

RandomNumbers ShownSet(const StateProbe& probe) {
    // The 14 is the length of the searched text, so reading starts at the first number.
    std::istringstream in(probe.json.substr(probe.json.find("\"random_set\":[") + 14));
    RandomNumbers set{};
    for (auto& number : set) {
        // Read as an int because a std::uint8_t would take a single character, '2' of "20". The
        // separator swallows the comma or the closing bracket.
        int value = 0;
        char separator = 0;
        in >> value >> separator;
        number = static_cast<std::uint8_t>(value);
    }
    return set;
}

TEST(RandomWindow, ShowsTheSetOfTheStartSortedAndKeepsIt) {
    const RandomNumbers drawn = GenerateRandomSet(StartSeed);
    ASSERT_FALSE(std::ranges::is_sorted(drawn)) << "the case needs a set drawn out of order";

    ScriptOutcome run = RunShellScript(
        "state\n" + Button(id_Random) + "state\n" + Button(id_Exit) + "state\n", RegisterRandom);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    // The set is in drawn order until the window opens; opening sorts the shared set itself, so
    // the order outlasts the window.
    EXPECT_EQ(ShownSet(run.states[0]), drawn);
    EXPECT_EQ(ShownSet(run.states[1]), Sorted(drawn));
    EXPECT_EQ(ShownSet(run.states[2]), Sorted(drawn)) << "closing the window keeps the set";
    EXPECT_EQ(run.states[2].selections.WindowState, ws_Main);
}

TEST(RandomWindow, GenerateShowsTheNewSetSorted) {
    const RandomNumbers drawn = GenerateRandomSet(LaterSeed);
    ASSERT_FALSE(std::ranges::is_sorted(drawn)) << "the case needs a set drawn out of order";
    // Compared sorted, since the same numbers in another order would look alike in the window. The
    // later set 20 35 17 2 10 shows as 2 10 17 20 35.
    ASSERT_NE(Sorted(drawn), Sorted(GenerateRandomSet(StartSeed)));

    ScriptOutcome run =
        RunShellScript(Button(id_Random) + Button(id_Generate) + "state\n", RegisterRandomLater);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(ShownSet(run.states[0]), Sorted(drawn));
}

} // namespace
