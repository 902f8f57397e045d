#pragma once

#include <ctime>

namespace platform {

// The local calendar time of a moment, by the system's time zone rules; each system fills it with its own
// thread-safe call (LocalTimePosix.cpp, LocalTimeWindows.cpp).
std::tm local_time(std::time_t moment);

} // namespace platform
