#pragma once

#include "platform/Color.h"

namespace platform {

enum class PenStyle {
    Solid,
    Dotted, // three pixels on, three off; a dotted pen wider than 1 draws solid, as on Windows
};

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1; // 0 and below draw as 1
    Color color{};

    friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

} // namespace platform
