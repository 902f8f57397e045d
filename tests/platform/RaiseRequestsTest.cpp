// The FIFO through which a second copy asks the running one to raise its window.
#include "platform/present/RaiseRequests.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether the count reaches at least `expected` within a few seconds, generous for a loaded machine.
bool reaches(const std::atomic<int>& count, int expected) {
    for (int i = 0; i < 500 && count < expected; ++i)
        std::this_thread::sleep_for(10ms);
    return count >= expected;
}

TEST(RaiseRequests, EachRequestReachesTheListenerUntilItEnds) {
    const test_support::TempFolder folder("pelk-raise");
    const fs::path fifo = folder / "draws.csv.raise";
    std::atomic<int> raised = 0;
    {
        platform::RaiseListener listener(fifo, [&raised] { ++raised; });
        ASSERT_TRUE(listener.listening());
        EXPECT_TRUE(platform::request_raise(fifo));
        EXPECT_TRUE(reaches(raised, 1));
        EXPECT_TRUE(platform::request_raise(fifo));
        EXPECT_TRUE(reaches(raised, 2));
    }
    EXPECT_FALSE(fs::exists(fifo)) << "the listener leaves its FIFO behind";
    EXPECT_FALSE(platform::request_raise(fifo));
}

// A crashed copy leaves a FIFO with nobody reading it: a request finds no listener, and the next listener
// takes the place over.
TEST(RaiseRequests, AStaleFifoIsTakenOver) {
    const test_support::TempFolder folder("pelk-raise");
    const fs::path fifo = folder / "draws.csv.raise";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(platform::request_raise(fifo));

    std::atomic<int> raised = 0;
    platform::RaiseListener listener(fifo, [&raised] { ++raised; });
    ASSERT_TRUE(listener.listening());
    EXPECT_TRUE(platform::request_raise(fifo));
    EXPECT_TRUE(reaches(raised, 1));
}

// Another file in the FIFO's place is never removed nor written: nobody listens there.
TEST(RaiseRequests, AFileInTheFifosPlaceIsLeftAlone) {
    const test_support::TempFolder folder("pelk-raise");
    const fs::path place = folder / "draws.csv.raise";
    test_support::write_file(place, "the user's own\n");
    {
        platform::RaiseListener listener(place, [] {});
        EXPECT_FALSE(listener.listening());
        EXPECT_FALSE(platform::request_raise(place));
    }
    EXPECT_EQ(test_support::read_file(place), "the user's own\n");
}

// The processor time this process has used so far, all its threads together.
std::chrono::microseconds ProcessorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// Another process writes into the FIFO as fast as it can for a second: garbage, and requests among it. The
// listener keeps up at little cost (a tenth of the time or less, where reading without rest takes all of
// it), raises the window a few times a second at most, and still answers a request once the flood ends.
TEST(RaiseRequests, AFloodOfBytesCostsTheListenerLittle) {
    const test_support::TempFolder folder("pelk-raise");
    const fs::path fifo = folder / "draws.csv.raise";
    std::atomic<int> raised = 0;
    platform::RaiseListener listener(fifo, [&raised] { ++raised; });
    ASSERT_TRUE(listener.listening());

    const auto start = std::chrono::steady_clock::now();
    const auto used = ProcessorTime();
    const pid_t flood = fork();
    if (flood == 0) {
        const int fd = open(fifo.c_str(), O_WRONLY);
        std::string garbage(4096, 'x');
        for (std::size_t k = 0; k < garbage.size(); k += 97)
            garbage[k] = k % 3 == 0 ? 'r' : static_cast<char>(k);
        while (std::chrono::steady_clock::now() - start < 1s)
            if (write(fd, garbage.data(), garbage.size()) < 0)
                _exit(1);
        _exit(0);
    }
    int status = 0;
    waitpid(flood, &status, 0);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_LT((ProcessorTime() - used).count(), elapsed.count() / 10);
    EXPECT_LE(raised, 1 + static_cast<int>(elapsed / 250ms) + 1);

    std::this_thread::sleep_for(300ms);
    const int before = raised;
    EXPECT_TRUE(platform::request_raise(fifo));
    EXPECT_TRUE(reaches(raised, before + 1));
}

} // namespace
