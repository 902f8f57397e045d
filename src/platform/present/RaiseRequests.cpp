#include "platform/present/RaiseRequests.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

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

RaiseListener::RaiseListener(std::filesystem::path fifo, std::function<void()> on_request)
    : m_fifo(std::move(fifo)), m_on_request(std::move(on_request)) {
    remove_stale_fifo(m_fifo);
    if (mkfifo(m_fifo.c_str(), 0600) != 0)
        return;
    // Open for writing too, so that the FIFO never reads as ended between two writers.
    m_fifo_fd = open(m_fifo.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    m_stop_fd = eventfd(0, EFD_CLOEXEC);
    if (m_fifo_fd < 0 || m_stop_fd < 0 || !is_fifo(m_fifo_fd)) {
        if (m_fifo_fd >= 0)
            close(m_fifo_fd);
        if (m_stop_fd >= 0)
            close(m_stop_fd);
        m_fifo_fd = m_stop_fd = -1;
        unlink(m_fifo.c_str());
        return;
    }
    m_thread = std::thread([this] { listen(); });
}

RaiseListener::~RaiseListener() {
    if (!listening())
        return;
    const std::uint64_t one = 1;
    (void)write(m_stop_fd, &one, sizeof one);
    m_thread.join();
    unlink(m_fifo.c_str());
    close(m_fifo_fd);
    close(m_stop_fd);
}

void RaiseListener::listen() {
    std::array<pollfd, 2> watched{{{m_fifo_fd, POLLIN, 0}, {m_stop_fd, POLLIN, 0}}};
    for (;;) {
        watched[0].revents = watched[1].revents = 0;
        if (poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (watched[1].revents)
            return;
        if (!(watched[0].revents & POLLIN))
            continue;
        // Whatever came in since the last look is one request: a burst of copies raises the window once.
        std::array<char, 64> bytes;
        while (read(m_fifo_fd, bytes.data(), bytes.size()) > 0) {
        }
        m_on_request();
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
