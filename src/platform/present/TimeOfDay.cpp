#include "platform/present/TimeOfDay.h"

#include <chrono>
#include <ctime>

namespace platform {

TimeOfDay TimeOfDay::now() {
    using namespace std::chrono;
    const system_clock::time_point clock = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(clock);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto fraction = duration_cast<milliseconds>(clock.time_since_epoch()) % 1000;
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(fraction.count() / 10)};
}

} // namespace platform
