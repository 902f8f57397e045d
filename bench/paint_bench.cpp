// The paint of every window of the program over a history of a few hundred draws and over one of 10,000,
// as the median of paired, interleaved measurements in one run:
//
//     paint_bench SHORT.csv LONG.csv [PAIRS]
//
// Each window is opened over both histories at once, as a user opens it, by clicking the buttons that lead
// to it; then, pair after pair, it is invalidated and painted again a few times over each history in turn.
// Printed: each window's median time per paint over each history and the median ratio of the pairs.
#include "analyses/AnalysisWindows.h"
#include "dated/DatedWindows.h"
#include "platform/present/HeadlessPresenter.h"
#include "platform/window/PushButton.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerApp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

struct WindowCase {
    const char* name;
    std::vector<int> buttons; // clicked in turn from the main window
};

const std::vector<WindowCase>& window_cases() {
    static const std::vector<WindowCase> cases{
        {"main", {}},
        {"frequency", {id_Frequency}},
        {"regression", {id_Regression}},
        {"conjunction", {id_Conjunction}},
        {"overdue", {id_Overdue}},
        {"chart-date", {id_FrequencyChart}},
        {"chart-view", {id_FrequencyChart, id_View}},
        {"patterns", {id_Patterns}},
        {"entry-date", {id_EnterData}},
        {"entry-view", {id_EnterData, id_View}},
        {"archive-date", {id_Archives}},
        {"trend-graph", {id_Archives, id_View}},
        {"skipping", {id_Skipping}},
        {"random", {id_Random}},
    };
    return cases;
}

using UseWindow = std::function<void(platform::WindowSystem&, platform::Window&)>;

// Clicks its way to the window, hands it to `use` and ends the run.
class OpeningFeeder {
  public:
    OpeningFeeder(platform::WindowSystem& system, const WindowCase& window, const UseWindow& use)
        : m_system(system), m_buttons(window.buttons.begin(), window.buttons.end()), m_use(use) {}

    platform::InputEvent next() {
        if (!m_events.empty()) {
            const platform::InputEvent event = m_events.front();
            m_events.pop_front();
            return event;
        }
        platform::Window* front = m_system.front_window();
        if (!front) {
            std::fprintf(stderr, "paint_bench: no front window\n");
            return platform::InputEvent::end_run(1);
        }
        if (m_buttons.empty()) {
            m_use(m_system, *front);
            return platform::InputEvent::end_run(0);
        }
        const platform::PushButton* button = front->button(m_buttons.front());
        if (!button) {
            std::fprintf(stderr, "paint_bench: no button %d in %s\n", m_buttons.front(),
                         front->title().c_str());
            return platform::InputEvent::end_run(1);
        }
        m_buttons.pop_front();
        const platform::Point centre = button->screen_center();
        m_events.push_back(
            platform::InputEvent::mouse(platform::InputEventType::MouseUp, centre.x, centre.y));
        return platform::InputEvent::mouse(platform::InputEventType::MouseDown, centre.x, centre.y);
    }

  private:
    platform::WindowSystem& m_system;
    std::deque<int> m_buttons;
    std::deque<platform::InputEvent> m_events;
    const UseWindow& m_use;
};

// Runs the program over the history until the window is open, and hands it to `use`.
bool with_open_window(const std::filesystem::path& history, const WindowCase& window, const UseWindow& use) {
    platform::HeadlessPresenter presenter;
    presenter.set_fixed_time(platform::TimeOfDay{12, 0, 0, 0});
    platform::WindowSystem system(presenter);
    TAnalyzerApp app(system, history, FaultReport::StandardError, LockHolding::WhileWriting);
    RegisterAnalysisWindows(app);
    RegisterDatedWindows(app);
    OpeningFeeder feeder(system, window, use);
    presenter.set_feeder([&feeder] { return feeder.next(); });
    return app.Run() == 0;
}

constexpr int paints_a_turn = 10;

// Seconds per paint, over a few paints in a row.
double time_paints(platform::WindowSystem& system, platform::Window& window) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < paints_a_turn; ++i) {
        window.invalidate(platform::Erase::Yes);
        system.process_pending();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / paints_a_turn;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: paint_bench SHORT.csv LONG.csv [PAIRS]\n");
        return 2;
    }
    const std::filesystem::path short_history = argv[1];
    const std::filesystem::path long_history = argv[2];
    const int pairs = argc == 4 ? std::max(1, std::atoi(argv[3])) : 51;
    std::printf("%-14s %12s %12s %8s   (median of %d pairs of %d paints)\n", "paint of", "short us",
                "long us", "ratio", pairs, paints_a_turn);
    bool all_ran = true;
    for (const WindowCase& window : window_cases()) {
        std::vector<double> short_times, long_times, ratios;
        const bool ran = with_open_window(short_history, window, [&](auto& short_system, auto& short_window) {
            with_open_window(long_history, window, [&](auto& long_system, auto& long_window) {
                time_paints(short_system, short_window); // warm both before measuring
                time_paints(long_system, long_window);
                for (int pair = 0; pair < pairs; ++pair) {
                    short_times.push_back(time_paints(short_system, short_window));
                    long_times.push_back(time_paints(long_system, long_window));
                    ratios.push_back(long_times.back() / short_times.back());
                }
            });
        });
        if (!ran || ratios.empty()) {
            std::fprintf(stderr, "paint_bench: the %s window did not open\n", window.name);
            all_ran = false;
            continue;
        }
        std::printf("%-14s %12.1f %12.1f %8.2f\n", window.name, median(short_times) * 1e6,
                    median(long_times) * 1e6, median(ratios));
    }
    return all_ran ? 0 : 1;
}
