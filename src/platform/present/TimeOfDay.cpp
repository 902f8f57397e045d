/*
 * Reads the clock once and splits that one instant, so seconds and hundredths belong together.
 */
#include "platform/present/TimeOfDay.h"

#include "platform/LocalTime.h"

#include <chrono>

namespace platform {

TimeOfDay TimeOfDay::now() {
    using namespace std::chrono;
    const system_clock::time_point clock = system_clock::now();
    const std::tm local = local_time(system_clock::to_time_t(clock));
    const auto fraction = duration_cast<milliseconds>(clock.time_since_epoch()) % 1000;
    // Rounds down: 987 milliseconds give 98, never 100.
    return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(fraction.count() / 10)};
}

} // namespace platform
