#pragma once

#include "platform/Bitmap.h"
#include "platform/present/InputEvent.h"
#include "platform/present/TimeOfDay.h"
#include "platform/window/Icon.h"

#include <optional>

namespace platform {

// The only door between the window system and the machine: it shows the framebuffer and brings the
// input. DesktopPresenter does both with a real window; HeadlessPresenter shows nothing and takes its input
// from a script.
class Presenter {
  public:
    virtual ~Presenter() = default;

    // Shows the screen; cheap when it has not changed since the last call.
    virtual void present(const Bitmap& screen) = 0;
    // Blocks until the next input event.
    virtual InputEvent wait_event() = 0;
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
