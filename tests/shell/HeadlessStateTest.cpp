// The state lines of the program's headless face, read as JSON the way a script's user reads them: every key
// after steps that move it away from where it starts.

#include "shell/RandomSet.h"
#include "shell/WindowStates.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The state lines the program prints for a script, with the arguments given.
std::vector<json> StatesOf(const std::string& script, const std::string& arguments = "") {
    // The script lives in this folder, so the folder is declared ahead of the run and stays until
    // the lines are parsed.
    const test_support::TempFolder folder("pelk-state");
    test_support::write_file(folder / "script", script);
    // No none.csv is written here, so the run finds no data file under that name. With 2>&1 an
    // error message lands among the state lines instead of getting lost.
    const test_support::ProcessRun run =
        test_support::run_shell(test_support::shell_quoted(PELK_ANALYZER) + " --headless --script " +
                                test_support::shell_quoted((folder / "script").string()) + " --data " +
                                test_support::shell_quoted((folder / "none.csv").string()) +
                                " --time-of-day 12:00:00.00 " + arguments + " 2>&1");
    // This has to be an EXPECT: a fatal ASSERT returns without a value, which a function with a
    // result cannot do.
    EXPECT_EQ(run.status, 0) << run.output;
    // Text that is not JSON becomes a discarded value, not an exception. It still counts as a
    // line, and is_object() is false for it.
    std::vector<json> states;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        states.push_back(json::parse(line, nullptr, false));
    return states;
}

// The argument is a copy, so the caller's numbers keep their order.
std::vector<int> Sorted(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

TEST(HeadlessState, EveryKeyFollowsTheSteps) {
    // The first state is taken while the help dialog is still open. The OK button then closes it
    // before the steps go on to data entry.
    const std::vector<json> states =
        StatesOf(Button(id_Skipping) + Menu(cm_Number1 + 24) + Menu(cm_SinceFirst) + Menu(cm_HelpSkipping) +
                 "state\n" + Button(platform::ButtonOk) + Button(id_Exit) + Button(id_EnterData) +
                 Button(id_BackEight) + "state\n");
    ASSERT_EQ(states.size(), 2u);
    for (const json& state : states)
        ASSERT_TRUE(state.is_object()) << state;

    const json& skipping = states[0];
    EXPECT_EQ(skipping["window_state"], ws_Skipping);
    EXPECT_EQ(skipping["tested_number"], 25);
    EXPECT_EQ(skipping["draws_to_test"], 6);
    EXPECT_EQ(skipping["front"], "Skipping Habit Table");
    EXPECT_EQ(skipping["dialog"], "Skipping Habit Table Help");

    const json& entry = states[1];
    EXPECT_EQ(entry["window_state"], ws_EntryDate);
    // The number chosen in the skipping window outlasts that window.
    EXPECT_EQ(entry["tested_number"], 25);
    // Counted from 0, the last of 618 draws is 617, and eight back from it is 609.
    EXPECT_EQ(entry["selected_draw"], 609);
    EXPECT_EQ(entry["selected_recent"], 200);
    EXPECT_EQ(entry["draw_count"], 618);
    EXPECT_EQ(entry["front"], "Enter New or Change Old Data - Select Date");
    EXPECT_EQ(entry["dialog"], nullptr);
    EXPECT_EQ(entry["simulated"], nullptr);

    // The set drawn at start from the fixed clock, five numbers as the generator gives them.
    const RandomNumbers drawn = GenerateRandomSet(12 * 60 * 60 * 100);
    ASSERT_TRUE(entry["random_set"].is_array());
    // The seed is noon in hundredths of a second, 4,320,000, matching --time-of-day. Sorting both
    // sides compares the members and leaves their order open.
    EXPECT_EQ(Sorted(entry["random_set"].get<std::vector<int>>()),
              Sorted(std::vector<int>(drawn.begin(), drawn.end())));
}

TEST(HeadlessState, ASimulatedRunNamesItsSeed) {
    const std::vector<json> states = StatesOf("state\n", "--simulate 5");
    ASSERT_EQ(states.size(), 1u);
    // The seed comes back as a number, where the run without --simulate gives null.
    EXPECT_EQ(states[0]["simulated"], 5);
    EXPECT_EQ(states[0]["window_state"], ws_Main);
    EXPECT_EQ(states[0]["front"], "Tarnovelshire 'Pelk' Lottery Analyzer - simulated draws, seed 5");
}

} // namespace
