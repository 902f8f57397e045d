/*
 * Uses localtime_s, which here takes the result before the moment.
 */
#include "platform/LocalTime.h"

namespace platform {

std::tm local_time(std::time_t moment) {
    std::tm local{};
    localtime_s(&local, &moment);
    return local;
}

} // namespace platform
