#pragma once

namespace platform {

// A time of day to the hundredth of a second: what seeds the application's random generator.
struct TimeOfDay {
    int hours = 0, minutes = 0, seconds = 0, centiseconds = 0;

    // The local time of day from the system clock.
    static TimeOfDay now();

    friend constexpr bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

} // namespace platform
