#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace platform {

// A channel through which a later copy of a program asks the running one to bring its window to the front,
// named by a place in the file system (a FIFO on Linux, RaiseRequestsPosix.cpp; a hidden window named after
// it on Windows, RaiseRequestsWindows.cpp). Only the process that owns the place (say, by holding a lock
// beside it) may listen on it.
class RaiseListener {
  public:
    // Makes the channel, in place of a stale one a crashed copy left, and calls on_request from a thread of
    // its own whenever another process asks. Where no channel can be made (another file in its place, a
    // folder that takes none) it listens to nothing.
    RaiseListener(std::filesystem::path place, std::function<void()> on_request);
    // Stops the thread and removes the channel.
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    bool listening() const { return m_channel != nullptr; }

  private:
    struct Channel; // the system's side of it
    std::unique_ptr<Channel> m_channel;
};

// Asks the process listening at the place to raise its window; false when nobody listens there.
bool request_raise(const std::filesystem::path& place);

} // namespace platform
