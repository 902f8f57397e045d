#pragma once

#include "platform/Bitmap.h"
#include "platform/present/InputEvent.h"
#include "platform/present/TimeOfDay.h"
#include "platform/window/Icon.h"

#include <cstdint>
#include <optional>

namespace platform {

// The only door between the window system and the machine: it shows the framebuffer and brings the
// input. DesktopPresenter does both with a real window (Win32Presenter on Windows); HeadlessPresenter shows
// nothing and takes its input from a script.
class Presenter {
  public:
    virtual ~Presenter() = default;

    // Shows the screen; cheap when it has not changed since the last call.
    virtual void present(const Bitmap& screen) = 0;
    // Blocks until the next input event.
    virtual InputEvent wait_event() = 0;
    // Milliseconds on a clock that only moves forward, which the window system's timers run on. This clock
    // stands still unless a presenter keeps time: a presenter driven by a script runs no timer out, so that
    // a run is the same however fast it goes.
    virtual std::int64_t steady_milliseconds() const { return 0; }
    // Blocks until the next input event, or for at most that long: then a Timeout event. Without a clock
    // of its own a presenter waits for the next event.
    virtual InputEvent wait_event_for([[maybe_unused]] int milliseconds) { return wait_event(); }
    virtual void minimize() = 0;
    // Brings the window to the front, restoring it when minimized; safe to call from any thread.
    virtual void raise() = 0;
    virtual void set_icon(const Icon& icon) = 0;

    // The clock's time of day, or the fixed one given for reproducible runs.
    TimeOfDay time_of_day() const { return m_fixed_time ? *m_fixed_time : TimeOfDay::now(); }
    void set_fixed_time(std::optional<TimeOfDay> time) { m_fixed_time = time; }

  private:
    std::optional<TimeOfDay> m_fixed_time;
};

} // namespace platform
