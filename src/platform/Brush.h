#pragma once

#include "platform/Color.h"

namespace platform {

// A solid brush: the only kind the system uses.
struct Brush {
    Color color{255, 255, 255};

    friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

} // namespace platform
