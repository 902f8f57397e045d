// The data-entry window as a user drives it: the numbers picked, an incomplete entry kept back, and saving
// into the history file, which the next start reads. A save that is refused or fails changes neither the
// file nor the history of the run.

#include "app/EntryScript.h"
#include "app/ShellScript.h"
#include "data/DrawHistory.h"
#include "data/HistoryFile.h"
#include "data/HistoryLock.h"
#include "dated/EntrySaving.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/WindowSystem.h"
#include "shell/TAnalyzerApp.h"
#include "shell/WindowStates.h"
#include "support/ChildProcess.h"
#include "support/FileSizeLimit.h"
#include "support/FileText.h"
#include "support/ScriptSteps.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

namespace fs = std::filesystem;

using test_support::read_file;
using test_support::shell_quoted;
using test_support::write_file;

std::string BuiltInText() {
    return read_file(fs::path(PELK_SOURCE_DIR) / "src/data/builtin-draws.csv");
}

// A sound history file of 619 draws, so that a history read from it tells itself from the built-in one.
std::string SoundText() {
    return BuiltInText() + "1997-02-27,3,9,14,22,30\n";
}

// The program itself in a child process, given a line of input; its standard output.
std::string RunProgram(const std::string& arguments, const std::string& input = "") {
    return test_support::run_shell("echo " + shell_quoted(input) + " | " + shell_quoted(PELK_ANALYZER) + " " +
                                   arguments + " 2>/dev/null")
        .output;
}

const Draw LatestBuiltInDraw{{7, 11, 12, 21, 31}};
constexpr const char* EntryDateTitle = "Enter New or Change Old Data - Select Date";

class DataEntry : public ::testing::Test {
  protected:
    ScriptOutcome Run(const std::string& script) { return RunShellScript(script, {}, m_file); }

    // What the program's own export writes from the history file.
    std::string Exported() {
        fs::path out = m_folder / "exported.csv";
        RunProgram("--data " + m_file.string() + " --export " + out.string());
        return read_file(out);
    }

    const test_support::TempFolder m_folder{"pelk-entry"};
    const fs::path m_file = m_folder / "data" / "draws.csv";
};

TEST_F(DataEntry, IncompleteEntryIsNotSavedAndExitWithoutSavingDropsIt) {
    ScriptOutcome run = Run(OpenOnLatestDraw + ClickOn(12) + Button(id_SaveData) + "state\n" +
                            Button(id_ExitView) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0].selections.WindowState, ws_DataEntry);
    EXPECT_EQ(run.states[0].front, "Enter New Data");
    EXPECT_EQ(run.states[0].dialog, std::nullopt);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_EntryDate);
    EXPECT_EQ(run.history.ArchiveDraw(617), LatestBuiltInDraw);
    EXPECT_FALSE(fs::exists(m_file));
}

TEST_F(DataEntry, SaveReplacesADrawOfTheLast208) {
    ScriptOutcome run = Run(OpenOnLatestDraw + ClickOn(12) + ClickOn(13) + Button(id_SaveData) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    const SharedSelections& after = run.states.at(0).selections;
    EXPECT_EQ(run.states[0].dialog, std::nullopt);
    EXPECT_EQ(after.WindowState, ws_EntryDate);
    EXPECT_EQ(run.states[0].front, EntryDateTitle);
    EXPECT_EQ(after.SelectedRecent, 208);
    EXPECT_EQ(after.SelectedDraw, 617);

    const Draw corrected{{7, 11, 13, 21, 31}};
    std::string expected = BuiltInText();
    expected.replace(expected.rfind("7,11,12,21,31"), 13, "7,11,13,21,31");
    EXPECT_EQ(read_file(m_file), expected);
    EXPECT_EQ(Exported(), expected);
    EXPECT_EQ(run.history.DrawCount(), 618);
    EXPECT_EQ(run.history.ArchiveDraw(617), corrected);
    EXPECT_EQ(run.history.RecentDraw(208), corrected);

    // The next start reads the correction from the file.
    ScriptOutcome next = Run("state\n");
    ASSERT_EQ(next.status, 0) << next.errors;
    EXPECT_EQ(next.history.ArchiveDraw(617), corrected);
}

TEST_F(DataEntry, SaveAppendsTheNextDrawAndTheHistoryGrowsOnFromTheFile) {
    // Clicks outside the grid's click area pick nothing: they would take 1 and 7.
    std::string outside = Click(73, 159) + Click(100, 411) + Click(279, 159) + Click(100, 142);
    ScriptOutcome first = Run(OpenOnNextDraw + outside + ClickOn(30) + ClickOn(2) + ClickOn(17) + ClickOn(9) +
                              ClickOn(25) + Button(id_SaveData) + "state\n");
    ASSERT_EQ(first.status, 0) << first.errors;
    const SharedSelections& after = first.states.at(0).selections;
    EXPECT_EQ(first.states[0].dialog, std::nullopt);
    EXPECT_EQ(after.WindowState, ws_EntryDate);
    EXPECT_EQ(first.states[0].front, EntryDateTitle);
    // The new draw is the latest now, and still the one selected.
    EXPECT_EQ(after.SelectedRecent, 208);
    EXPECT_EQ(after.SelectedDraw, 618);
    EXPECT_NE(first.states[0].json.find("\"draw_count\":619"), std::string::npos) << first.states[0].json;

    std::string expected = BuiltInText() + "1997-02-27,2,9,17,25,30\n";
    EXPECT_EQ(read_file(m_file), expected);
    EXPECT_EQ(Exported(), expected);
    EXPECT_NE(RunProgram("--data " + m_file.string() + " --headless --script -", "state")
                  .find("\"draw_count\":619"),
              std::string::npos);

    // A second start reads the 619 draws and takes a 620th.
    ScriptOutcome second = Run(OpenOnNextDraw + ClickOn(1) + ClickOn(2) + ClickOn(3) + ClickOn(4) +
                               ClickOn(5) + Button(id_SaveData));
    ASSERT_EQ(second.status, 0) << second.errors;
    expected += "1997-03-03,1,2,3,4,5\n";
    EXPECT_EQ(read_file(m_file), expected);
    EXPECT_EQ(second.history.DrawCount(), 620);
    EXPECT_EQ(second.history.RecentDraw(207), (Draw{{2, 9, 17, 25, 30}}));
    EXPECT_EQ(second.history.RecentDraw(208), (Draw{{1, 2, 3, 4, 5}}));
    EXPECT_EQ(second.history.RecentDraw(209), Draw{});
}

// Two runs overlap: the first reads the history and, while its entry is open, a second run saves another
// history. The first run's save then finds that the file no longer holds what it read and writes nothing,
// for it would undo the second run's save: a headless run says so on standard error and ends with status
// 2.
TEST_F(DataEntry, ASaveOverAFileThatAnotherRunChangedMeanwhileWritesNothing) {
    write_file(m_file, BuiltInText());
    write_file(m_folder / "other.csv", SoundText());
    const fs::path errors = m_folder / "errors.txt";
    test_support::Conversation first(
        {PELK_ANALYZER, "--data", m_file.string(), "--headless", "--script", "-"}, errors);
    ASSERT_TRUE(first.send(OpenOnLatestDraw + ClickOn(12) + ClickOn(13) + "state\n"));
    ASSERT_TRUE(first.read_line(std::chrono::seconds(30))) << "the first run shows its entry";
    const std::string second =
        RunProgram("--data " + m_file.string() + " --import " + (m_folder / "other.csv").string());
    ASSERT_NE(second.find("imported"), std::string::npos) << second;
    ASSERT_TRUE(first.send(Button(id_SaveData) + "state\n"));
    EXPECT_EQ(first.finish(std::chrono::seconds(30)), 2);
    EXPECT_NE(read_file(errors).find("The draw was not saved. " + m_file.string() +
                                     " has changed since this run read it"),
              std::string::npos)
        << read_file(errors);
    EXPECT_EQ(read_file(m_file), SoundText());
}

// In a window the same refusal is a message box, and the entry stays as the user made it; a run that saved
// the file itself saves over it again.
TEST_F(DataEntry, ARefusedSaveOverAChangedFileKeepsTheHistoryAndTheEntry) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    TAnalyzerApp app(system, m_file, FaultReport::MessageBox, LockHolding::WhileWriting);
    app.LoadHistory();
    app.Selections().SelectedRecent = NextRecentIndex;
    app.Selections().SelectedDraw = app.History().DrawCount();
    ASSERT_TRUE(SaveEnteredDraw(app, Draw{{1, 2, 3, 4, 5}}));
    app.Selections().SelectedRecent = NextRecentIndex;
    app.Selections().SelectedDraw = app.History().DrawCount();
    ASSERT_TRUE(SaveEnteredDraw(app, Draw{{6, 7, 8, 9, 10}}));
    EXPECT_EQ(app.History().DrawCount(), 620);

    write_file(m_file, SoundText());
    const std::vector<Draw> archive = app.History().DrawArchive();
    app.Selections().SelectedRecent = NextRecentIndex;
    auto saved = SaveEnteredDraw(app, Draw{{11, 12, 13, 14, 15}});
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.error().historyChanged);
    EXPECT_EQ(app.History().DrawArchive(), archive);
    EXPECT_EQ(app.Selections().SelectedRecent, NextRecentIndex);
    EXPECT_EQ(read_file(m_file), SoundText());
}

// Typing a number toggles it as a click on it does: one digit that no second digit can follow, two digits,
// or a first digit ended by Enter. Two digits that make no number, and Enter with no digit waiting, toggle
// nothing.
TEST_F(DataEntry, TypedNumbersToggleAsClicksDo) {
    struct TypingCase {
        const char* name;
        std::string keys;
        Draw saved;
    };
    const std::string tabAndBack = Key("Tab") + Key("Shift+Tab");
    const TypingCase cases[] = {
        {"one and two digits",
         Key("3") + Key("0") + Key("2") + Key("Return") + Key("1") + Key("7") + Key("9") + Key("2") +
             Key("5"),
         Draw{{2, 9, 17, 25, 30}}},
        {"a leading zero", Key("0") + Key("4") + Key("5") + Key("6") + Key("7") + Key("8"),
         Draw{{4, 5, 6, 7, 8}}},
        {"typed twice, deselected",
         Key("9") + Key("9") + Key("1") + Key("Return") + Key("5") + Key("6") + Key("7") + Key("8") +
             Key("9"),
         Draw{{1, 5, 6, 7, 8}}},
        {"no such number",
         Key("3") + Key("6") + Key("0") + Key("0") + Key("4") + Key("5") + Key("6") + Key("7") + Key("8"),
         Draw{{4, 5, 6, 7, 8}}},
        {"Enter with nothing typed, and keys between the digits",
         Key("Return") + Key("3") + tabAndBack + Key("5") + Key("4") + Key("6") + Key("7") + Key("8"),
         Draw{{4, 6, 7, 8, 35}}},
        {"with clicks",
         ClickOn(20) + Key("2") + Key("1") + ClickOn(4) + Key("3") + Key("Return") + ClickOn(33),
         Draw{{3, 4, 20, 21, 33}}},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(m_file);
        ScriptOutcome run = Run(OpenOnNextDraw + c.keys + Button(id_SaveData) + "state\n");
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.states.at(0).selections.WindowState, ws_EntryDate) << "the entry was not complete";
        EXPECT_EQ(run.history.ArchiveDraw(618), c.saved);
    }
}

// A digit that waits for a second one is not a number yet: the entry is not complete and is not saved.
TEST_F(DataEntry, AFirstDigitWaitsForTheSecondOrEnter) {
    ScriptOutcome run =
        Run(OpenOnNextDraw + Key("4") + Key("5") + Key("6") + Key("7") + Key("1") + Button(id_SaveData) +
            "state\n" + Key("Return") + Button(id_SaveData) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0].selections.WindowState, ws_DataEntry);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_EntryDate);
    EXPECT_EQ(run.history.ArchiveDraw(618), (Draw{{1, 4, 5, 6, 7}}));
}

TEST_F(DataEntry, RefusedSaveIsReportedAndKeepsTheWindowAndTheEntry) {
    write_file(m_file, "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
    ScriptOutcome run = Run(OpenOnLatestDraw + ClickOn(12) + ClickOn(13) + Button(id_SaveData) + "state\n" +
                            Button(platform::ButtonOk) + "state\n" + Button(id_SaveData) + "state\n" +
                            Button(platform::ButtonOk) + Button(id_ExitView) + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 4u);
    EXPECT_EQ(run.states[0].dialog, "Save New Data");
    EXPECT_EQ(run.states[1].dialog, std::nullopt);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_DataEntry);
    EXPECT_EQ(run.states[1].front, "Enter New Data");
    // The entry is still complete: a second try is refused again rather than ignored.
    EXPECT_EQ(run.states[2].dialog, "Save New Data");
    EXPECT_EQ(run.states[3].selections.WindowState, ws_EntryDate);
    EXPECT_EQ(run.history.ArchiveDraw(617), LatestBuiltInDraw);
    EXPECT_EQ(read_file(m_file), "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
}

// The box that tells why a save failed holds the entry window: its "Exit without Saving", clicked on the
// screen beside the box, acts only once the box is answered.
TEST_F(DataEntry, TheBoxOfARefusedSaveHoldsTheWindowUntilAnswered) {
    write_file(m_file, "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
    const std::string exitWithoutSaving = ClickOnScreen(ClientLeft + 353 + 279 / 2, ClientTop + 356 + 80 / 2);
    ScriptOutcome run =
        Run(OpenOnLatestDraw + ClickOn(12) + ClickOn(13) + Button(id_SaveData) + exitWithoutSaving +
            "state\n" + Button(platform::ButtonOk) + exitWithoutSaving + "state\n");
    ASSERT_EQ(run.status, 0) << run.errors;
    ASSERT_EQ(run.states.size(), 2u);
    EXPECT_EQ(run.states[0].dialog, "Save New Data");
    EXPECT_EQ(run.states[0].selections.WindowState, ws_DataEntry)
        << "the entry window's button acted behind the box";
    EXPECT_EQ(run.states[1].dialog, std::nullopt);
    EXPECT_EQ(run.states[1].selections.WindowState, ws_EntryDate);
}

// A history of as many draws as a history file may hold, after which no draw can be entered.
std::string FullCalendarText() {
    return FormatHistoryText(std::vector<Draw>(MaximumHistoryDraws, Draw{{10, 11, 12, 13, 14}}));
}

// Every file and folder below folder, with what the files hold; the lock file that a save may leave beside
// the history file is left out.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() != ".lock")
            contents[entry.path().string()] = entry.is_regular_file() ? read_file(entry.path()) : "(folder)";
    return contents;
}

// Each case makes a history file, or a place for one, below a folder and returns its path; `hold` stands
// for what another copy or the system holds while the save runs. `reason` is a part of the reason given.
struct FailureCase {
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;
    const char* reason;
    std::function<std::shared_ptr<void>(const fs::path& file)> hold = [](const fs::path&) { return nullptr; };
};

TEST_F(DataEntry, RefusedOrFailedSaveChangesNeitherTheFileNorTheHistory) {
    const FailureCase cases[] = {
        {"a bad history file",
         [](const fs::path& folder) {
             write_file(folder / "draws.csv", "date,n1,n2,n3,n4,n5\n1991-03-28,2,3\n");
             return folder / "draws.csv";
         },
         "never overwritten"},
        {"a folder in place of the file",
         [](const fs::path& folder) {
             fs::create_directories(folder / "draws.csv" / "kept");
             return folder / "draws.csv";
         },
         "never overwritten"},
        {"another copy holds the lock",
         [](const fs::path& folder) {
             write_file(folder / "draws.csv", SoundText());
             return folder / "draws.csv";
         },
         "in use by another running analyzer",
         // flock counts every opening of the lock file as a holder of its own, as it counts another process.
         [](const fs::path& file) {
             auto lock = HistoryLock::Take(file);
             return lock ? std::make_shared<HistoryLock>(std::move(*lock)) : nullptr;
         }},
        {"a history holds no later draw",
         [](const fs::path& folder) {
             write_file(folder / "draws.csv", FullCalendarText());
             return folder / "draws.csv";
         },
         "no later draw can be entered"},
        {"the folder cannot be made",
         [](const fs::path& folder) {
             write_file(folder / "blocker", "a file where the folder would be");
             return folder / "blocker" / "data" / "draws.csv";
         },
         "cannot make the folder"},
        {"the lock cannot be taken",
         [](const fs::path& folder) {
             write_file(folder / "draws.csv", SoundText());
             fs::create_symlink(folder / "elsewhere", folder / "draws.csv.lock");
             return folder / "draws.csv";
         },
         "the lock cannot be taken"},
        {"the file cannot be written",
         [](const fs::path& folder) {
             write_file(folder / "draws.csv", SoundText());
             return folder / "draws.csv";
         },
         "cannot write", [](const fs::path&) { return std::make_shared<test_support::FileSizeLimit>(4096); }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_folder.clear();
        fs::path file = c.prepare(m_folder.path());
        platform::HeadlessPresenter presenter;
        platform::WindowSystem system(presenter);
        TAnalyzerApp app(system, file, FaultReport::StandardError, LockHolding::WhileWriting);
        app.LoadHistory();
        const std::vector<Draw> archive = app.History().DrawArchive();
        const auto contents = FolderContents(m_folder.path());
        app.Selections().SelectedRecent = NextRecentIndex;
        app.Selections().SelectedDraw = app.History().DrawCount();

        std::optional<base::Result<void, EntryNotSaved>> saved;
        {
            std::shared_ptr<void> held = c.hold(file);
            saved = SaveEnteredDraw(app, Draw{{1, 2, 3, 4, 5}});
        }
        ASSERT_FALSE(*saved);
        EXPECT_NE(saved->error().reason.find(c.reason), std::string::npos) << saved->error().reason;
        EXPECT_FALSE(saved->error().historyChanged);
        EXPECT_EQ(app.History().DrawArchive(), archive);
        EXPECT_EQ(app.Selections().SelectedRecent, NextRecentIndex);
        EXPECT_EQ(FolderContents(m_folder.path()), contents);
    }
}

// A run that saves nothing leaves no trace: no lock file, no history file, no folder for them, even where
// a save was tried and refused before anything was due to be written.
TEST_F(DataEntry, AHeadlessRunThatSavesNothingMakesNoFileAndNoFolder) {
    const struct {
        const char* name;
        std::string script;
        std::string history; // the history file's text; none when empty
    } cases[] = {
        {"a window opened and shot", Button(id_Frequency) + "shot " + (m_folder / "shot.png").string() + "\n",
         ""},
        {"an incomplete entry", OpenOnLatestDraw + ClickOn(12) + Button(id_SaveData) + "state\n", ""},
        {"a save the calendar refuses",
         OpenOnNextDraw + ClickOn(1) + ClickOn(2) + ClickOn(3) + ClickOn(4) + ClickOn(5) +
             Button(id_SaveData) + "state\n",
         FullCalendarText()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_folder.clear();
        const fs::path home = m_folder / "home";
        fs::create_directories(home);
        const fs::path data = c.history.empty() ? home / ".local/share/pelk-analyzer/draws.csv"
                                                : m_folder / "kept" / "draws.csv";
        if (!c.history.empty())
            write_file(data, c.history);
        const std::string data_option = c.history.empty() ? "" : " --data " + shell_quoted(data.string());
        const test_support::ProcessRun run = test_support::run_shell(
            "env -u XDG_DATA_HOME HOME=" + shell_quoted(home.string()) + " " + shell_quoted(PELK_ANALYZER) +
            " --headless --script -" + data_option + " 2>&1 <<'EOF'\n" + c.script + "EOF");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(fs::is_empty(home)) << "the run made something in " << home;
        EXPECT_FALSE(fs::exists(HistoryLock::LockFileOf(data))) << "the run took the lock";
    }
}

} // namespace
