#include "platform/present/RaiseRequests.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <thread>

namespace platform {

namespace {

bool is_fifo(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && S_ISFIFO(status.st_mode);
}

// Removes what a crashed copy left, but never a file that is not a FIFO.
void remove_stale_fifo(const std::filesystem::path& fifo) {
    struct stat status {};
    if (lstat(fifo.c_str(), &status) == 0 && S_ISFIFO(status.st_mode))
        unlink(fifo.c_str());
}

} // namespace

// A FIFO at the place, and a thread that waits on it.
struct RaiseListener::Channel {
    std::filesystem::path fifo;
    std::function<void()> on_request;
    int fifo_fd = -1;
    int stop_fd = -1; // an eventfd that ends the thread
    std::thread thread;

    void listen();
};

RaiseListener::RaiseListener(std::filesystem::path fifo, std::function<void()> on_request) {
    remove_stale_fifo(fifo);
    if (mkfifo(fifo.c_str(), 0600) != 0)
        return;
    // Open for writing too, so that the FIFO never reads as ended between two writers.
    const int fifo_fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    const int stop_fd = eventfd(0, EFD_CLOEXEC);
    if (fifo_fd < 0 || stop_fd < 0 || !is_fifo(fifo_fd)) {
        if (fifo_fd >= 0)
            close(fifo_fd);
        if (stop_fd >= 0)
            close(stop_fd);
        unlink(fifo.c_str());
        return;
    }
    m_channel.reset(new Channel{std::move(fifo), std::move(on_request), fifo_fd, stop_fd, {}});
    m_channel->thread = std::thread([channel = m_channel.get()] { channel->listen(); });
}

RaiseListener::~RaiseListener() {
    if (!listening())
        return;
    const std::uint64_t one = 1;
    (void)write(m_channel->stop_fd, &one, sizeof one);
    m_channel->thread.join();
    unlink(m_channel->fifo.c_str());
    close(m_channel->fifo_fd);
    close(m_channel->stop_fd);
}

// Whatever came in since the last look is one request, if it holds the request byte: a burst of copies
// raises the window once. After each look the thread rests a while before it looks again, so that bytes
// written without end (garbage, or a flood of requests) cost a few reads a rest, and the window is raised a
// few times a second at most.
void RaiseListener::Channel::listen() {
    constexpr int rest_ms = 250;
    std::array<pollfd, 2> watched{{{fifo_fd, POLLIN, 0}, {stop_fd, POLLIN, 0}}};
    for (;;) {
        watched[0].revents = watched[1].revents = 0;
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents)
            return;
        bool requested = false;
        std::array<char, 4096> bytes;
        for (ssize_t n; (n = read(fifo_fd, bytes.data(), bytes.size())) > 0;)
            requested = requested || std::memchr(bytes.data(), 'r', static_cast<std::size_t>(n)) != nullptr;
        if (requested)
            on_request();
        // The rest ends early only to stop the thread.
        pollfd stop{stop_fd, POLLIN, 0};
        if (poll(&stop, 1, rest_ms) > 0)
            return;
    }
}

bool request_raise(const std::filesystem::path& fifo) {
    // Without a reader the open fails at once (ENXIO) rather than waiting for one.
    const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool sent = is_fifo(fd) && write(fd, "r", 1) == 1;
    close(fd);
    return sent;
}

} // namespace platform
