/*
 * Hands out queued events oldest first, so pushed input goes before anything the feeder would
 * give.
 */
#include "platform/present/HeadlessPresenter.h"

namespace platform {

InputEvent HeadlessPresenter::wait_event() {
    if (!m_queue.empty()) {
        InputEvent event = m_queue.front();
        m_queue.pop_front();
        return event;
    }
    return m_feeder ? m_feeder() : InputEvent::end_run(0);
}

} // namespace platform
