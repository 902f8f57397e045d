// The random numbers window: golden pictures of the set drawn at start and of a set generated later, and
// the order in which the set is shown.

#include "CommandNumbers.h"
#include "GoldenPictures.h"
#include "RandomSet.h"
#include "ScriptSteps.h"
#include "ShellScript.h"
#include "TAnalyzerApp.h"
#include "TRandomWindow.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// The script harness fixes the clock at 12:00:00.00 for the set drawn at start.
constexpr TimeOfDaySeed StartSeed = 12 * 60 * 60 * 100;
// 2.64 seconds later the generator draws 20 35 17 2 10: one digit alone, two with a 0 at the units
// place, and 35.
constexpr platform::TimeOfDay LaterTime{12, 0, 2, 64};
constexpr TimeOfDaySeed LaterSeed = StartSeed + 264;

void RegisterRandom(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Random, [](TAnalyzerApp& owner, TAnalyzerWindow& parent) {
        return std::make_unique<TRandomWindow>(owner, parent);
    });
}

// As RegisterRandom, but the clock has moved on by the time the window opens, so that "Generate" draws
// another set than the one of the start.
void RegisterRandomLater(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Random, [](TAnalyzerApp& owner, TAnalyzerWindow& parent) {
        owner.System().presenter().set_fixed_time(LaterTime);
        return std::make_unique<TRandomWindow>(owner, parent);
    });
}

RandomNumbers Sorted(RandomNumbers set) {
    std::ranges::sort(set);
    return set;
}

RandomNumbers ShownSet(const StateProbe& probe) {
    std::istringstream in(probe.json.substr(probe.json.find("\"random_set\":[") + 14));
    RandomNumbers set{};
    for (auto& number : set) {
        int value = 0;
        char separator = 0;
        in >> value >> separator;
        number = static_cast<std::uint8_t>(value);
    }
    return set;
}

TEST(RandomPictures, StartAndGenerated) {
    const struct {
        const char* name;
        std::string script;
        void (*prepare)(TAnalyzerApp&);
    } cases[] = {
        {"random-start", Button(id_Random), RegisterRandom},
        {"random-generated", Button(id_Random) + Button(id_Generate), RegisterRandomLater},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string made = MadePicturePath(c.name);
        ScriptOutcome run = RunShellScript(c.script + "state\nshot " + made + "\n", c.prepare);
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_EQ(run.states[0].selections.WindowState, 10);
        EXPECT_EQ(run.states[0].front, "Random Numbers Generator");
        EXPECT_EQ(CompareWithGolden(made, c.name), "");
    }
}

TEST(RandomWindow, ShowsTheSetOfTheStartSortedAndKeepsIt) {
    const RandomNumbers drawn = GenerateRandomSet(StartSeed);
    ASSERT_FALSE(std::ranges::is_sorted(drawn)) << "the case needs a set drawn out of order";

    ScriptOutcome run = RunShellScript(
        "state\n" + Button(id_Random) + "state\n" + Button(id_Exit) + "state\n", RegisterRandom);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 3u);
    EXPECT_EQ(ShownSet(run.states[0]), drawn);
    EXPECT_EQ(ShownSet(run.states[1]), Sorted(drawn));
    EXPECT_EQ(ShownSet(run.states[2]), Sorted(drawn)) << "closing the window keeps the set";
    EXPECT_EQ(run.states[2].selections.WindowState, 0);
}

TEST(RandomWindow, GenerateShowsTheNewSetSorted) {
    const RandomNumbers drawn = GenerateRandomSet(LaterSeed);
    ASSERT_FALSE(std::ranges::is_sorted(drawn)) << "the case needs a set drawn out of order";
    ASSERT_NE(Sorted(drawn), Sorted(GenerateRandomSet(StartSeed)));

    ScriptOutcome run =
        RunShellScript(Button(id_Random) + Button(id_Generate) + "state\n", RegisterRandomLater);
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 1u);
    EXPECT_EQ(ShownSet(run.states[0]), Sorted(drawn));
}

} // namespace
