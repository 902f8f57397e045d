#pragma once

#include "platform/present/Presenter.h"

#include <deque>
#include <functional>

namespace platform {

// A presenter without a display: present() does nothing, and the input comes from a queue that a feeder
// (the script runner) refills whenever the window system waits with nothing left to handle.
class HeadlessPresenter : public Presenter {
  public:
    // Returns the next event; called only when the queue is empty.
    using Feeder = std::function<InputEvent()>;

    void set_feeder(Feeder feeder) { m_feeder = std::move(feeder); }
    void push(const InputEvent& event) { m_queue.push_back(event); }

    void present(const Bitmap&) override {}
    // The queue's next event, else the feeder's; without either the run ends with status 0.
    InputEvent wait_event() override;
    void minimize() override {}
    void raise() override {}
    void set_icon(const Icon&) override {}

  private:
    std::deque<InputEvent> m_queue;
    Feeder m_feeder;
};

} // namespace platform
