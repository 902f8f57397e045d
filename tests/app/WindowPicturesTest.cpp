// Golden pictures of every window of the program over the built-in history, one table of the steps that lead
// to each picture. A golden may stand more than once, where other steps must give the same picture. Each
// picture is made by the application in this process, and again by the program under test
// (app/ProgramUnderTest.h) from its command line, as a player makes it.

#include "app/EntryScript.h"
#include "app/GoldenPictures.h"
#include "app/ProgramUnderTest.h"
#include "app/RandomClock.h"
#include "app/ShellScript.h"
#include "app/TestWindows.h"
#include "shell/WindowStates.h"
#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Take {
    Shot,   // the front window's client area
    Screen, // the whole screen, dialogs included
};

enum class Harness {
    ProgramWindows, // every window of the program, on the built-in history
    StandIns,       // stand-ins for the number-testing, date and view windows, behind the shell's dialogs
    OwnHistoryFile, // the program's windows, saving into a history file of the case's own
    LaterClock,     // the program's windows, the random numbers window opened when the clock has moved on
};

struct PictureCase {
    const char* golden;
    std::string script; // the steps before the picture
    Take take = Take::Shot;
    Harness harness = Harness::ProgramWindows;
    std::vector<std::string> state = {}; // parts of the state at the picture, as its JSON line shows them
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.golden << " after the steps\n" << c.script;
}

// The state line's WindowState, as its JSON shows it.
std::string WindowStateJson(WindowStateValue state) {
    return "\"window_state\":" + std::to_string(state) + ",";
}

std::string FiveNumbersOfTheNextDraw() {
    return ClickOn(30) + ClickOn(2) + ClickOn(17) + ClickOn(9) + ClickOn(25);
}

std::vector<PictureCase> Pictures() {
    const std::string regression = Button(id_Regression);
    const std::string patterns = Button(id_Patterns);
    const std::string skipping = Button(id_Skipping);
    const std::string chartDate = Button(id_FrequencyChart);
    const std::string archiveDate = Button(id_Archives);
    const std::string entryDate = Button(id_EnterData);
    return {
        {"main-window", "", Take::Shot, Harness::StandIns},
        {"main-window-screen", "", Take::Screen, Harness::StandIns},
        {"about", Menu(cm_About), Take::Screen, Harness::StandIns},
        {"help-109-frequency", Menu(cm_HelpFrequency), Take::Screen, Harness::StandIns},
        {"help-110-regression", Menu(cm_HelpRegression), Take::Screen, Harness::StandIns},
        {"help-111-conjunction", Menu(cm_HelpConjunction), Take::Screen, Harness::StandIns},
        {"help-112-overdue", Menu(cm_HelpOverdue), Take::Screen, Harness::StandIns},
        {"help-113-chart", Menu(cm_HelpChart), Take::Screen, Harness::StandIns},
        {"help-114-patterns", Menu(cm_HelpPatterns), Take::Screen, Harness::StandIns},
        {"help-115-entry", Menu(cm_HelpEntry), Take::Screen, Harness::StandIns},
        {"help-116-archives", Menu(cm_HelpArchives), Take::Screen, Harness::StandIns},
        {"help-117-skipping", Menu(cm_HelpSkipping), Take::Screen, Harness::StandIns},
        {"help-118-random", Menu(cm_HelpRandom), Take::Screen, Harness::StandIns},
        {"help-1131-chart-date", chartDate + Menu(cm_HelpChartDate), Take::Screen, Harness::StandIns},
        {"help-1132-chart-view", chartDate + Button(id_View) + Menu(cm_HelpChartView), Take::Screen,
         Harness::StandIns},
        {"help-1151-entry-date", entryDate + Menu(cm_HelpEntryDate), Take::Screen, Harness::StandIns},
        {"help-1152-entry-view", entryDate + Button(id_View) + Menu(cm_HelpEntryView), Take::Screen,
         Harness::StandIns},
        {"help-1161-archive-date", archiveDate + Menu(cm_HelpArchiveDate), Take::Screen, Harness::StandIns},
        {"help-1162-trend-graph", archiveDate + Button(id_View) + Menu(cm_HelpTrendGraph), Take::Screen,
         Harness::StandIns},

        // The Chance pop-up with the chance band on: its item checked.
        {"chance-menu-band-on", Menu(cm_ChanceBand) + Key("F10") + Key("Right") + Key("Down"), Take::Screen,
         Harness::StandIns},
        {"help-24-chance", Menu(cm_ChanceHelp), Take::Screen, Harness::StandIns},
        {"help-119-check-numbers", Menu(cm_CheckNumbers) + Menu(cm_HelpCheckNumbers), Take::Screen},
        {"help-120-picks", Menu(cm_PicksAgainstChance) + Menu(cm_HelpPicks), Take::Screen},

        // The random set of 12:00:00.00, 6 14 16 29 33, checked against every draw.
        {"check-numbers-random-set",
         Menu(cm_CheckNumbers),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_CheckNumbers), R"("ticket":[6,14,16,29,33])"}},
        // 14 typed, then typed again: taken back and chosen again, the same figures.
        {"check-numbers-random-set", Menu(cm_CheckNumbers) + Key("1") + Key("4") + Key("1") + Key("4")},
        // Four numbers left: no figures until a fifth is chosen.
        {"check-numbers-four-chosen",
         Menu(cm_CheckNumbers) + Click(66, 266),
         Take::Shot,
         Harness::ProgramWindows,
         {R"("ticket":[6,16,29,33])"}},
        {"picks-against-chance",
         Menu(cm_PicksAgainstChance),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_PicksAgainstChance), R"("front":"Picks Against Chance")"}},
        // Wheel Numbers at the start: no pool, and every button grayed but Exit and 2 if 2, which needs
        // only two numbers in the pool.
        {"wheel-numbers-start",
         Menu(cm_WheelNumbers),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_WheelNumbers), R"("wheel":{"pool":[],"t":2,"m":2,"size":null})"}},
        // 2 if 2 over ten numbers: six tickets, as few as any wheel can have.
        {"wheel-numbers-2if2-ten",
         Menu(cm_WheelNumbers) + GridPicks({3, 7, 9, 12, 15, 18, 21, 24, 30, 33}) + Button(id_MakeWheel),
         Take::Shot,
         Harness::ProgramWindows,
         {R"("wheel":{"pool":[3,7,9,12,15,18,21,24,30,33],"t":2,"m":2,"size":6})"}},
        // 4 if 4 over eleven numbers, picked by typing: 66 tickets, the third page by buttons or by keys.
        {"wheel-numbers-4if4-eleven-page-3",
         Menu(cm_WheelNumbers) + Key("1") + Key("Return") + Key("2") + Key("Return") + Key("3") +
             Key("Return") + Key("4") + Key("5") + Key("6") + Key("7") + Key("8") + Key("9") + Key("1") +
             Key("0") + Key("1") + Key("1") + Button(id_Guarantee2if2 + 7) + Button(id_MakeWheel) +
             Button(id_TicketsDown) + Button(id_TicketsDown),
         Take::Shot,
         Harness::ProgramWindows,
         {R"("wheel":{"pool":[1,2,3,4,5,6,7,8,9,10,11],"t":4,"m":4,"size":66})"}},
        {"wheel-numbers-4if4-eleven-page-3",
         Menu(cm_WheelNumbers) + GridPicks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) +
             Button(id_Guarantee2if2 + 7) + Button(id_MakeWheel) + Key("PageDown") + Key("PageDown")},
        {"help-121-wheel", Menu(cm_WheelNumbers) + Menu(cm_HelpWheel), Take::Screen},

        {"frequency-208", Button(id_Frequency)},
        {"frequency-104", Button(id_Frequency) + Button(id_Draws104)},
        {"frequency-13", Button(id_Frequency) + Button(id_Draws13)},
        // Back to 208 after 13: the chart is the same, only the focus has moved to the clicked button.
        {"frequency-208-after-13", Button(id_Frequency) + Button(id_Draws13) + Button(id_Draws208)},
        // The chance band over the chart: Binomial(208, 1/7) gives 20..40.
        {"frequency-208-chance-band",
         Button(id_Frequency) + Key("C"),
         Take::Shot,
         Harness::ProgramWindows,
         {R"("chance_band":true)"}},
        // Switched off again, the chart is today's.
        {"frequency-208",
         Button(id_Frequency) + Key("C") + Key("C"),
         Take::Shot,
         Harness::ProgramWindows,
         {R"("chance_band":false)"}},

        {"regression-1",
         regression,
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_Regression) + R"("tested_number":1,)", R"("front":"Regression Analyzer")"}},
        // Number 3 is not among the last 13 draws.
        {"regression-3",
         regression + Menu(cm_Number1 + 2),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_Regression) + R"("tested_number":3,)", R"("front":"Regression Analyzer")"}},
        // Number 6's 13-draw line is flat; reached by Number UP, each step repainting the chart over the
        // last.
        {"regression-6",
         regression + Menu(cm_Number1 + 2) + Times(3, Button(id_NumberUp)),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_Regression) + R"("tested_number":6,)", R"("front":"Regression Analyzer")"}},

        // Number 1 with its 25 draws out of 208.
        {"conjunction-1-208", Button(id_Conjunction)},
        // Number 7 drawn once in 13 draws, in the latest draw: four bars of one count, "Time".
        {"conjunction-7-13", Button(id_Conjunction) + Click(160, 200) + Button(id_Draws13)},
        // Binomial(25, 4/34) over the other numbers of number 1's 25 draws gives 0..6.
        {"conjunction-1-208-chance-band", Button(id_Conjunction) + Key("C")},

        {"random-start",
         Button(id_Random),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_Random), R"("front":"Random Numbers Generator")"}},
        {"random-generated",
         Button(id_Random) + Button(id_Generate),
         Take::Shot,
         Harness::LaterClock,
         {WindowStateJson(ws_Random), R"("front":"Random Numbers Generator")"}},

        {"overdue",
         Button(id_Overdue),
         Take::Shot,
         Harness::ProgramWindows,
         {WindowStateJson(ws_Overdue), R"("front":"'OVERDUE' Chart")"}},

        {"patterns-1", patterns},
        // Clicking the row of the number already indicated changes nothing that shows.
        {"patterns-1", patterns + Click(300, 40)},
        // Row 6 between two marks: its marks turn yellow, number 1's purple again.
        {"patterns-6-after-click", patterns + Click(301, 80)},
        // A click above the grid is never applied, not even by the repaint after the help covered it.
        {"patterns-6-after-click",
         patterns + Click(301, 80) + Click(300, 20) + Menu(cm_HelpPatterns) + Button(platform::ButtonOk)},

        {"skipping-1-208", skipping},
        {"skipping-25-13", skipping + Menu(cm_Number1 + 24) + Menu(cm_Past13)},
        {"skipping-1-since-first", skipping + Menu(cm_SinceFirst)},
        // Redrawn in place from other counts, number and caption, the table is the one painted at start.
        {"skipping-1-208", skipping + Menu(cm_SinceFirst) + Menu(cm_Number1 + 24) + Menu(cm_Past13) +
                               Menu(cm_Number1) + Menu(cm_Past208)},

        {"chart-date-617", chartDate},
        {"chart-date-back-eight-609", chartDate + Button(id_BackEight)},
        {"archive-date-0", archiveDate},
        // From March to April: every cell, the caption and the date are drawn over the old ones.
        {"archive-date-ahead-one-1", archiveDate + Button(id_AheadOne)},
        {"archive-date-forward-500-500", archiveDate + Menu(cm_Forward500)},
        // Painted afresh where the closed view uncovers it: the same calendar as drawn over March.
        {"archive-date-after-view-1",
         archiveDate + Button(id_AheadOne) + Button(id_View) + Button(id_ExitView)},
        {"entry-date-617", entryDate},
        {"entry-date-next-draw-618", entryDate + Button(id_AheadOne)},
        // The keys step as the buttons and menus do, and redraw the calendar as they do; a key leaves the
        // focus where a click on a button put it.
        {"chart-date-back-eight-609", chartDate + Button(id_BackEight) + Key("Down") + Key("Up")},
        {"archive-date-ahead-one-1", archiveDate + Button(id_AheadOne) + Key("Left") + Key("Right")},
        {"archive-date-forward-500-500", archiveDate + Times(5, Key("PageDown"))},
        {"entry-date-next-draw-618", entryDate + Button(id_AheadOne) + Key("Left") + Key("Right")},

        {"frequency-chart-617", chartDate + Button(id_View)},
        {"frequency-chart-617-chance-band", chartDate + Button(id_View) + Key("C")},
        // Switched on in one count chart, the band shows in the others for the rest of the run.
        {"frequency-chart-617-chance-band",
         Button(id_Frequency) + Key("C") + Button(id_Exit) + chartDate + Button(id_View)},
        {"frequency-chart-6", chartDate + Menu(cm_Forward1000) + Button(id_FirstDraw) +
                                  Times(6, Button(id_AheadOne)) + Button(id_View)},

        {"trend-graph-0-number-1", archiveDate + Button(id_View)},
        {"trend-graph-617-number-7",
         archiveDate + Button(id_LastDraw) + Button(id_View) + Menu(cm_Number1 + 6)},

        {"entry-next-draw", OpenOnNextDraw},
        {"entry-next-draw-five-numbers", OpenOnNextDraw + FiveNumbersOfTheNextDraw()},
        // The frame of 12 wiped, and the invalid message written over the valid one.
        {"entry-latest-draw-12-deselected", OpenOnLatestDraw + ClickOn(12)},
        // Typed numbers toggle as clicks do.
        {"entry-latest-draw-12-deselected", OpenOnLatestDraw + Key("1") + Key("2")},
        {"entry-next-draw-five-numbers", OpenOnNextDraw + Key("3") + Key("0") + Key("2") + Key("Return") +
                                             Key("1") + Key("7") + Key("9") + Key("2") + Key("5")},
        // After the next draw is saved, the entry date window shows it as the latest draw, and one step ahead
        // is an empty next draw again.
        {"entry-date-after-saving", OpenOnNextDraw + FiveNumbersOfTheNextDraw() + Button(id_SaveData),
         Take::Shot, Harness::OwnHistoryFile},
        {"entry-date-next-after-saving",
         OpenOnNextDraw + FiveNumbersOfTheNextDraw() + Button(id_SaveData) + Button(id_AheadOne), Take::Shot,
         Harness::OwnHistoryFile},
    };
}

// The script of the case, its picture written to `made`.
std::string ScriptOf(const PictureCase& c, const std::string& made) {
    return c.script + (c.state.empty() ? "" : "state\n") + (c.take == Take::Shot ? "shot " : "screen ") +
           made + "\n";
}

// A file for the picture the running case makes, named after the case, which is unique where one golden
// comes out of two scripts.
std::string MadeForThisCase(const std::string& suffix = "") {
    const std::string caseName = testing::UnitTest::GetInstance()->current_test_info()->name();
    return MadePicturePath(caseName.substr(caseName.find('/') + 1) + suffix);
}

class WindowPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(WindowPictures, MatchTheirGolden) {
    const PictureCase& c = GetParam();
    const test_support::TempFolder folder("pelk-pictures-history");
    const std::string made = MadeForThisCase();
    const std::string script = ScriptOf(c, made);
    int calendarRedraws = 0;
    const ScriptOutcome run =
        c.harness == Harness::StandIns
            ? RunShellScript(script, [&](TAnalyzerApp& app) { RegisterTestWindows(app, calendarRedraws); })
        : c.harness == Harness::OwnHistoryFile ? RunShellScript(script, {}, folder / "data" / "draws.csv")
        : c.harness == Harness::LaterClock     ? RunShellScript(script, RegisterRandomLater)
                                               : RunShellScript(script);
    ASSERT_EQ(run.status, 0) << run.errors;
    for (const std::string& part : c.state) {
        ASSERT_EQ(run.states.size(), 1u);
        EXPECT_NE(run.states[0].json.find(part), std::string::npos) << run.states[0].json;
    }
    EXPECT_EQ(CompareWithGolden(made, c.golden), "");
}

// The cases the program makes from its command line alone: all but those of stand-in windows. The later
// clock is the program's clock from the start, which draws the set of the start anew but shows the same
// generated one.
std::vector<PictureCase> ProgramPictureCases() {
    std::vector<PictureCase> cases = Pictures();
    std::erase_if(cases, [](const PictureCase& c) { return c.harness == Harness::StandIns; });
    return cases;
}

class ProgramPictures : public testing::TestWithParam<PictureCase> {};

TEST_P(ProgramPictures, MatchTheirGolden) {
    const PictureCase& c = GetParam();
    const test_support::TempFolder folder("pelk-program-pictures");
    const std::string made = MadeForThisCase("-program");
    test_support::write_file(folder / "script.txt", ScriptOf(c, made));
    const std::filesystem::path history =
        folder / (c.harness == Harness::OwnHistoryFile ? "data" : "none") / "draws.csv";
    const char* clock = c.harness == Harness::LaterClock ? "12:00:02.64" : "12:00:00.00";
    const test_support::ProcessRun run = test_support::run_shell(
        test_support::shell_quoted(ProgramUnderTest()) + " --headless --script " +
        test_support::shell_quoted((folder / "script.txt").string()) + " --data " +
        test_support::shell_quoted(history.string()) + " --time-of-day " + clock + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.output;
    for (const std::string& part : c.state)
        EXPECT_NE(run.output.find(part), std::string::npos) << run.output;
    EXPECT_EQ(CompareWithGolden(made, c.golden), "");
}

// The golden's name, and a count where it stands again among the cases.
auto CaseNames(const std::vector<PictureCase>& cases) {
    return [cases](const testing::TestParamInfo<PictureCase>& info) {
        const auto earlier =
            std::count_if(cases.begin(), cases.begin() + static_cast<long>(info.index),
                          [&](const PictureCase& c) { return std::string(c.golden) == info.param.golden; });
        std::string name = info.param.golden;
        std::replace(name.begin(), name.end(), '-', '_');
        return earlier == 0 ? name : name + "_again" + (earlier > 1 ? std::to_string(earlier) : "");
    };
}

INSTANTIATE_TEST_SUITE_P(OverTheBuiltInHistory, WindowPictures, testing::ValuesIn(Pictures()),
                         CaseNames(Pictures()));
INSTANTIATE_TEST_SUITE_P(FromTheCommandLine, ProgramPictures, testing::ValuesIn(ProgramPictureCases()),
                         CaseNames(ProgramPictureCases()));

} // namespace
