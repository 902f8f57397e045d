/*
 * Uses localtime_r, which writes into the caller's struct, not shared storage.
 */
#include "platform/LocalTime.h"

namespace platform {

std::tm local_time(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

} // namespace platform
