#pragma once

#include <filesystem>
#include <functional>
#include <thread>

namespace platform {

// A FIFO through which a later copy of a program asks the running one to bring its window to the front.
// Only the process that owns the FIFO's place (say, by holding a lock beside it) may listen on it.
class RaiseListener {
  public:
    // Makes the FIFO, in place of a stale one a crashed copy left, and calls on_request from a thread of
    // its own whenever another process writes to it. Without a FIFO (another file in its place, a folder
    // that takes none) it listens to nothing.
    RaiseListener(std::filesystem::path fifo, std::function<void()> on_request);
    // Stops the thread and removes the FIFO.
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

    bool listening() const { return m_fifo_fd >= 0; }

  private:
    void listen();

    std::filesystem::path m_fifo;
    std::function<void()> m_on_request;
    int m_fifo_fd = -1;
    int m_stop_fd = -1; // an eventfd that ends the thread
    std::thread m_thread;
};

// Asks the process listening on the FIFO to raise its window; false when nobody listens there.
bool request_raise(const std::filesystem::path& fifo);

} // namespace platform
