// A long walk of random user events through the whole headless application: the push buttons and enabled
// menu items of the front window, clicks and keys, and drags over the whole screen. After every event the
// run's state must be one the program can be in. The walk is seeded, so a failure names the seed and the
// events that led to it.
//
//   PELK_SOAK_EVENTS=100000 ctest --test-dir build -R Soak     the long walks
//   PELK_SOAK_SEED=N                                           another walk

#include "data/HistoryFile.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/script/ScriptKeys.h"
#include "platform/script/ScriptRunner.h"
#include "platform/window/Dialog.h"
#include "platform/window/MenuPopup.h"
#include "platform/window/PushButton.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowSystem.h"
#include "program/ProgramWindows.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"
#include "shell/TAnalyzerWindow.h"
#include "shell/WindowStates.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Every window of the program by its title: its WindowState and its level (main window, analysis window,
// view over a date window).
struct KnownWindow {
    const char* title;
    int state;
    int level;
};

constexpr KnownWindow KnownWindows[] = {
    {"Tarnovelshire 'Pelk' Lottery Analyzer", ws_Main, 0},
    {"Frequency Analyzer", ws_Frequency, 1},
    {"Regression Analyzer", ws_Regression, 1},
    {"Conjunction Analyzer", ws_Conjunction, 1},
    {"'OVERDUE' Chart", ws_Overdue, 1},
    {"Frequency Chart - Select Date", ws_ChartDate, 1},
    {"Patterns", ws_Patterns, 1},
    {"Enter New or Change Old Data - Select Date", ws_EntryDate, 1},
    {"Archives - Trend Graph Select Date", ws_ArchiveDate, 1},
    {"Skipping Habit Table", ws_Skipping, 1},
    {"Random Numbers Generator", ws_Random, 1},
    {"Check Numbers", ws_CheckNumbers, 1},
    {"Picks Against Chance", ws_PicksAgainstChance, 1},
    {"Wheel Numbers", ws_WheelNumbers, 1},
    {"Frequency Chart", ws_FrequencyChart, 2},
    {"Trend Graph", ws_TrendGraph, 2},
    {"Enter New Data", ws_DataEntry, 2},
};

// The date window each view opens over.
int DateWindowOf(int viewState) {
    switch (viewState) {
    case ws_FrequencyChart:
        return ws_ChartDate;
    case ws_TrendGraph:
        return ws_ArchiveDate;
    default:
        return ws_EntryDate;
    }
}

// The windows that must be open in a WindowState, by their states.
std::set<int> OpenWindowsOf(int windowState) {
    if (windowState == ws_Main)
        return {ws_Main};
    if (IsViewState(windowState))
        return {ws_Main, DateWindowOf(windowState), windowState};
    return {ws_Main, windowState};
}

// The moves of WindowState one event can make; staying is always one.
bool IsTransition(int from, int to) {
    if (from == to)
        return true;
    if (from == ws_Main)
        return (to >= ws_Frequency && to <= ws_Random) || to == ws_CheckNumbers ||
               to == ws_PicksAgainstChance || to == ws_WheelNumbers;
    if (IsViewState(to))
        return from == DateWindowOf(to);
    if (IsViewState(from))
        return to == DateWindowOf(from);
    return to == ws_Main;
}

std::optional<int> EnvironmentNumber(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text)
        return std::nullopt;
    return std::atoi(text);
}

// A script that never ends by itself: each line is asked for when the window system waits for input, so
// when everything the previous line caused has been handled and painted.
class EventStream : public std::streambuf {
  public:
    explicit EventStream(std::function<std::optional<std::string>()> next) : m_next(std::move(next)) {}

  protected:
    int_type underflow() override {
        std::optional<std::string> line = m_next();
        if (!line)
            return traits_type::eof();
        m_line = *line + "\n";
        setg(m_line.data(), m_line.data(), m_line.data() + m_line.size());
        return traits_type::to_int_type(m_line[0]);
    }

  private:
    std::function<std::optional<std::string>()> m_next;
    std::string m_line;
};

constexpr platform::Rect Screen{0, 0, platform::WindowSystem::screen_width,
                                platform::WindowSystem::screen_height};

class RandomWalk {
  public:
    RandomWalk(unsigned seed, int events, std::filesystem::path historyFile, FaultReport faultReport)
        : m_random(seed), m_seed(seed), m_budget(events), m_historyFile(std::move(historyFile)),
          m_faultReport(faultReport) {}

    // Runs fresh applications on the same history file, one after another whenever a walk closes the
    // program, until every event is spent or a check fails.
    void Run() {
        while (m_done < m_budget && !m_failed) {
            platform::HeadlessPresenter presenter;
            platform::WindowSystem system(presenter);
            TAnalyzerApp app(system, m_historyFile, m_faultReport, LockHolding::WhileWriting);
            RegisterProgramWindows(app);
            // Wheels get made now and then; a short search keeps the walk quick, and its wheels are
            // checked all the same.
            app.SetWheelSeconds(0.02);
            m_app = &app;
            m_presenter = &presenter;
            m_previousState.reset();
            EventStream events([this] { return NextLine(); });
            std::istream script(&events);
            std::ostringstream out, errors;
            platform::ScriptRunner runner(system, presenter, script, out, errors, {});
            const int status = app.Run();
            if (status != 0 && !m_failed)
                Fail("the run ended with status " + std::to_string(status) + ": " + errors.str());
            ++m_starts;
            m_app = nullptr;
        }
    }

    int Events() const { return m_done; }
    int Starts() const { return m_starts; }
    int Saves() const { return m_saves; }
    // The starts that opened on the message box of a bad history file.
    int FaultBoxes() const { return m_faultBoxes; }

  private:
    std::optional<std::string> NextLine() {
        Check();
        if (m_failed || m_done >= m_budget)
            return std::nullopt;
        std::string line = RandomEvent();
        m_recent.push_back(line);
        if (m_recent.size() > 30)
            m_recent.pop_front();
        ++m_done;
        // The clock seeds the random generator: a new time of day for every event.
        m_presenter->set_fixed_time(platform::TimeOfDay{Pick(0, 23), Pick(0, 59), Pick(0, 59), Pick(0, 99)});
        return line;
    }

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    std::string RandomEvent() {
        platform::WindowSystem& system = m_app->System();
        platform::Window* front = system.front_window();
        if (front && front->title() == "Enter New Data" && Chance(40))
            if (std::optional<std::string> line = GridClick(*front))
                return *line;
        const int kind = Pick(1, 100);
        std::optional<std::string> line;
        if (front && kind <= 35)
            line = ButtonEvent(*front);
        else if (front && kind <= 55)
            line = MenuEvent(*front);
        else if (front && kind <= 70)
            line = ClientClick(*front);
        if (line)
            return *line;
        if (kind <= 82)
            return ScreenClick();
        if (kind <= 92)
            return KeyEvent();
        return Drag(front);
    }

    std::optional<std::string> ButtonEvent(const platform::Window& front) {
        std::vector<int> ids;
        for (const auto& button : front.controls())
            if (Screen.contains(button->screen_center()) && !button->is_grayed())
                ids.push_back(button->id());
        if (ids.empty())
            return std::nullopt;
        int id = ids[Pick(0, static_cast<int>(ids.size()) - 1)];
        // Ending the program starts the walk over on a new application; not too often.
        if (id == id_ExitProgram && &front == &m_app->MainWindow())
            id = ids[Pick(0, static_cast<int>(ids.size()) - 1)];
        return "button " + std::to_string(id);
    }

    std::optional<std::string> MenuEvent(const platform::Window& front) {
        const platform::Menu* menu = front.menu();
        if (!menu || !Screen.contains_rect(front.frame()))
            return std::nullopt;
        std::vector<int> commands;
        std::function<void(const std::vector<platform::MenuItemTemplate>&)> collect =
            [&](const std::vector<platform::MenuItemTemplate>& items) {
                for (const platform::MenuItemTemplate& item : items) {
                    if (item.is_popup())
                        collect(item.items);
                    else if (menu->is_enabled(item.command))
                        commands.push_back(item.command);
                }
            };
        collect(menu->bar());
        if (commands.empty())
            return std::nullopt;
        return "menu " + std::to_string(commands[Pick(0, static_cast<int>(commands.size()) - 1)]);
    }

    std::optional<std::string> ClientClick(const platform::Window& front) {
        const platform::Rect client = front.client_rect();
        return ClickAt(front, Pick(0, client.width() - 1), Pick(0, client.height() - 1));
    }

    // A click on a number of the data-entry window's grid, so that draws get entered and saved.
    std::optional<std::string> GridClick(const platform::Window& front) {
        return ClickAt(front, 94 + 41 * Pick(0, 4), 159 + 39 * Pick(0, 6));
    }

    std::optional<std::string> ClickAt(const platform::Window& front, int x, int y) {
        const platform::Point origin = front.client_origin();
        if (!Screen.contains({origin.x + x, origin.y + y}))
            return std::nullopt;
        return "click " + std::to_string(x) + " " + std::to_string(y);
    }

    std::string ScreenClick() {
        const std::string point =
            std::to_string(Pick(0, Screen.right - 1)) + " " + std::to_string(Pick(0, Screen.bottom - 1));
        return "drag " + point + " " + point;
    }

    std::string KeyEvent() {
        if (Chance(20)) {
            const char* characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
            return std::string("key ") + characters[Pick(0, 35)];
        }
        const std::span<const platform::ScriptKey> keys = platform::script_keys();
        return "key " + std::string(keys[Pick(0, static_cast<int>(keys.size()) - 1)].name);
    }

    // A drag between two points of the screen; mostly by the front window's caption, and then now and
    // again back to where the window stood at first.
    std::string Drag(const platform::Window* front) {
        int x1 = Pick(0, Screen.right - 1), y1 = Pick(0, Screen.bottom - 1);
        int x2 = Pick(0, Screen.right - 1), y2 = Pick(0, Screen.bottom - 1);
        if (front && Chance(70)) {
            const platform::Rect caption = platform::WindowFrame(*front).caption();
            const platform::Rect visible = caption.intersected(Screen);
            if (!visible.is_empty()) {
                x1 = Pick(visible.left, visible.right - 1);
                y1 = Pick(visible.top, visible.bottom - 1);
                if (Chance(50)) {
                    x2 = x1 - front->frame().left;
                    y2 = y1 - front->frame().top;
                } else {
                    x2 = std::clamp(x1 + Pick(-60, 60), 0, Screen.right - 1);
                    y2 = std::clamp(y1 + Pick(-60, 60), 0, Screen.bottom - 1);
                }
            }
        }
        if (!Screen.contains({x2, y2})) {
            x2 = std::clamp(x2, 0, Screen.right - 1);
            y2 = std::clamp(y2, 0, Screen.bottom - 1);
        }
        return "drag " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
               std::to_string(y2);
    }

    void Fail(const std::string& what) {
        std::string recent;
        for (const std::string& line : m_recent)
            recent += "    " + line + "\n";
        ADD_FAILURE() << what << "\nafter event " << m_done << " of the walk with seed " << m_seed
                      << " (run again with PELK_SOAK_SEED=" << m_seed << "); the last events:\n"
                      << recent;
        m_failed = true;
    }

    // The state after the last event: the open windows and WindowState agree, WindowState moved along
    // one of its transitions, the selections are in their ranges, and the history changed only by a save.
    void Check() {
        if (m_failed)
            return;
        const SharedSelections& s = m_app->Selections();
        const int state = s.WindowState;

        std::map<int, int> perLevel;
        std::set<int> open;
        for (const platform::Window* window : m_app->System().stack().bottom_to_top()) {
            if (dynamic_cast<const platform::Dialog*>(window) ||
                dynamic_cast<const platform::MenuPopup*>(window))
                continue;
            const KnownWindow* known = nullptr;
            for (const KnownWindow& k : KnownWindows)
                if (window->title() == k.title)
                    known = &k;
            if (!known)
                return Fail("an unknown window is open: '" + window->title() + "'");
            if (++perLevel[known->level] > 1)
                return Fail("two windows of level " + std::to_string(known->level) + " are open");
            open.insert(known->state);
        }
        if (state < ws_Main || state > ws_WheelNumbers)
            return Fail("WindowState is " + std::to_string(state));
        if (open != OpenWindowsOf(state))
            return Fail("the open windows do not match WindowState " + std::to_string(state));
        if (m_previousState && !IsTransition(*m_previousState, state))
            return Fail("WindowState moved from " + std::to_string(*m_previousState) + " to " +
                        std::to_string(state));
        const platform::Dialog* dialog = m_app->System().open_dialog();
        if (!m_previousState && dialog && dialog->title() == "History file")
            ++m_faultBoxes;
        m_previousState = state;

        if (s.TestedNumber < 1 || s.TestedNumber > 35)
            return Fail("TestedNumber is " + std::to_string(s.TestedNumber));
        if (s.DrawsToTest < 1 || s.DrawsToTest > 6)
            return Fail("DrawsToTest is " + std::to_string(s.DrawsToTest));
        const int drawCount = m_app->History().DrawCount();
        const int dateWindow = IsViewState(state) ? DateWindowOf(state) : state;
        if (dateWindow == ws_ChartDate || dateWindow == ws_ArchiveDate) {
            if (s.DrawLimit != drawCount || s.SelectedDraw < 0 || s.SelectedDraw >= s.DrawLimit)
                return Fail("SelectedDraw " + std::to_string(s.SelectedDraw) + " of DrawLimit " +
                            std::to_string(s.DrawLimit));
        }
        if (dateWindow == ws_EntryDate) {
            if (s.SelectedRecent < 1 || s.SelectedRecent > NextRecentIndex ||
                s.SelectedDraw != drawCount - NextRecentIndex + s.SelectedRecent)
                return Fail("SelectedRecent " + std::to_string(s.SelectedRecent) + " with SelectedDraw " +
                            std::to_string(s.SelectedDraw));
        }
        const std::vector<int>& ticket = m_app->ChosenTicket();
        if ((state != ws_CheckNumbers && !ticket.empty()) || ticket.size() > 5 ||
            !std::ranges::is_sorted(ticket) || std::ranges::adjacent_find(ticket) != ticket.end() ||
            std::ranges::any_of(ticket, [](int n) { return n < 1 || n > 35; }))
            return Fail("the chosen ticket is " + std::to_string(ticket.size()) +
                        " numbers out of order or range");
        if (const std::optional<WheelChoice>& wheel = m_app->WheelNumbers();
            wheel.has_value() != (state == ws_WheelNumbers))
            return Fail("the wheel's choice is there only while its window is open");
        else if (wheel) {
            const std::vector<int>& pool = wheel->pool;
            if (pool.size() > 20 || !std::ranges::is_sorted(pool) ||
                std::ranges::adjacent_find(pool) != pool.end() ||
                std::ranges::any_of(pool, [](int n) { return n < 1 || n > 35; }))
                return Fail("the wheel's pool is " + std::to_string(pool.size()) +
                            " numbers out of order or range");
            if (wheel->wheel &&
                (wheel->wheel->pool != pool || !(wheel->wheel->guarantee == wheel->guarantee) ||
                 !wheel->wheel->check.holds))
                return Fail(
                    "the wheel shown is not one of the pool and guarantee chosen, or fails its check");
        }
        std::set<int> randomSet;
        for (int number : m_app->RandomSet())
            if (number >= LowestNumber && number <= HighestNumber)
                randomSet.insert(number);
        if (randomSet.size() != m_app->RandomSet().size())
            return Fail("the random set is not five distinct numbers 1..35");

        const std::vector<Draw>& archive = m_app->History().DrawArchive();
        if (m_history && archive != *m_history) {
            const HistoryReadResult saved = ReadHistoryFile(m_historyFile);
            if (!saved || saved.value() != archive)
                return Fail("the history changed without being saved");
            ++m_saves;
        }
        m_history = archive;
    }

    std::mt19937 m_random;
    unsigned m_seed;
    int m_budget;
    std::filesystem::path m_historyFile;
    FaultReport m_faultReport;
    TAnalyzerApp* m_app = nullptr;
    platform::HeadlessPresenter* m_presenter = nullptr;
    int m_done = 0;
    int m_starts = 0;
    int m_saves = 0;
    int m_faultBoxes = 0;
    bool m_failed = false;
    std::optional<int> m_previousState;
    std::optional<std::vector<Draw>> m_history;
    std::deque<std::string> m_recent;
};

// The walk's folder, with F12's pictures kept in it rather than in the user's pictures folder.
class Soak : public testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(setenv("XDG_PICTURES_DIR", (m_folder / "pictures").c_str(), 1), 0); }
    void TearDown() override { unsetenv("XDG_PICTURES_DIR"); }

    static unsigned Seed() {
        return static_cast<unsigned>(EnvironmentNumber("PELK_SOAK_SEED").value_or(20260222));
    }
    static int EventCount() { return EnvironmentNumber("PELK_SOAK_EVENTS").value_or(3000); }

    static void Report(const RandomWalk& walk) {
        RecordProperty("events", walk.Events());
        RecordProperty("starts", walk.Starts());
        RecordProperty("saves", walk.Saves());
        std::printf("%d events, %d starts of the program, %d saves\n", walk.Events(), walk.Starts(),
                    walk.Saves());
    }

    test_support::TempFolder m_folder{"pelk-soak"};
};

TEST_F(Soak, RandomEventsKeepTheStateLegal) {
    const std::filesystem::path history = m_folder / "draws.csv";
    RandomWalk walk(Seed(), EventCount(), history, FaultReport::StandardError);
    walk.Run();
    EXPECT_EQ(walk.Events(), EventCount());
    EXPECT_EQ(walk.FaultBoxes(), 0);
    if (std::filesystem::exists(history)) {
        EXPECT_TRUE(ReadHistoryFile(history));
    }
    Report(walk);
}

// A bad history file is reported in a message box at every start and never overwritten, whatever the
// walk enters.
TEST_F(Soak, ABadHistoryFileIsNeverWritten) {
    const std::filesystem::path history = m_folder / "draws.csv";
    const std::string bad = std::string(HistoryFileHeader) + "\n1991-03-28,2,3,8,10,10\n";
    test_support::write_file(history, bad);
    RandomWalk walk(Seed(), EventCount(), history, FaultReport::MessageBox);
    walk.Run();
    EXPECT_EQ(walk.Events(), EventCount());
    EXPECT_EQ(walk.Saves(), 0);
    EXPECT_EQ(walk.FaultBoxes(), walk.Starts());
    EXPECT_EQ(test_support::read_file(history), bad);
    Report(walk);
}

} // namespace
