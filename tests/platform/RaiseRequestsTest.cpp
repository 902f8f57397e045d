// The FIFO through which a second copy asks the running one to raise its window.
#include "platform/present/RaiseRequests.h"
#include "support/FileText.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>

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

} // namespace
