// The windows' timers: each runs out once, on the presenter's clock, in turn with the input; and a
// presenter whose clock stands still runs none out.
#include "platform/SystemTestWindows.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Input at given times of a clock that moves on to each event, or by the whole wait when none comes in it.
class ClockPresenter : public Presenter {
  public:
    struct Timed {
        std::int64_t at;
        InputEvent event;
    };
    explicit ClockPresenter(std::deque<Timed> input) : m_input(std::move(input)) {}

    void present(const Bitmap&) override {}
    InputEvent wait_event() override {
        if (m_input.empty())
            return InputEvent::end_run(0);
        return next();
    }
    InputEvent wait_event_for(int milliseconds) override {
        if (!m_input.empty() && m_input.front().at <= m_now + milliseconds)
            return next();
        m_now += milliseconds;
        return InputEvent::timeout();
    }
    std::int64_t steady_milliseconds() const override { return m_now; }
    void minimize() override {}
    void raise() override {}
    void set_icon(const Icon&) override {}

  private:
    InputEvent next() {
        m_now = std::max(m_now, m_input.front().at);
        const InputEvent event = m_input.front().event;
        m_input.pop_front();
        return event;
    }

    std::deque<Timed> m_input;
    std::int64_t m_now = 0;
};

// S starts its timer for a second, X stops it, C closes the window; each run-out is logged with its time.
class TimerWindow : public Window {
  public:
    TimerWindow(WindowSystem& system, Window* owner, std::vector<std::string>& log)
        : Window(system, owner, "timer"), m_log(log) {}

  protected:
    bool on_key(Key key, char character) override {
        if (key != Key::Character)
            return false;
        if (character == 'S')
            system().start_timer(*this, 1000);
        else if (character == 'X')
            system().stop_timer(*this);
        else if (character == 'C')
            close();
        return true;
    }
    void on_timer() override {
        m_log.push_back("timer at " + std::to_string(system().presenter().steady_milliseconds()));
    }

  private:
    std::vector<std::string>& m_log;
};

ClockPresenter::Timed Key(std::int64_t at, char character) {
    return {at, InputEvent::key_down(Key::Character, character)};
}

struct TimerCase {
    const char* name;
    std::deque<ClockPresenter::Timed> input; // to the timer window, over a main window
    std::vector<std::string> expected;
};

TEST(Timers, RunOutOnceOnThePresentersClock) {
    const TimerCase cases[] = {
        {"input meanwhile", {Key(0, 'S'), Key(300, 'A'), Key(600, 'A')}, {"timer at 1000"}},
        {"started anew", {Key(0, 'S'), Key(700, 'S')}, {"timer at 1700"}},
        {"started again after running out",
         {Key(0, 'S'), Key(1200, 'S')},
         {"timer at 1000", "timer at 2200"}},
        {"stopped", {Key(0, 'S'), Key(500, 'X'), Key(3000, 'A')}, {}},
        {"its window closed", {Key(0, 'S'), Key(500, 'C'), Key(3000, 'A')}, {}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        ClockPresenter presenter(c.input);
        WindowSystem system(presenter);
        std::vector<std::string> log;
        Window& main =
            system.show(std::make_unique<test_windows::LoggingWindow>(system, nullptr, "main", log));
        system.show(std::make_unique<TimerWindow>(system, &main, log));
        EXPECT_EQ(system.run(main), 0);
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Timers, AScriptedRunRunsNoneOut) {
    HeadlessPresenter presenter;
    presenter.push(InputEvent::key_down(Key::Character, 'S'));
    WindowSystem system(presenter);
    std::vector<std::string> log;
    Window& window = system.show(std::make_unique<TimerWindow>(system, nullptr, log));
    EXPECT_EQ(system.run(window), 0);
    EXPECT_EQ(log, std::vector<std::string>{});
}

} // namespace
