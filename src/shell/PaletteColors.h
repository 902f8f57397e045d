/*
 * Defines the drawing colours as compile-time constants in red, green, blue order, with channels
 * of 0, 127 or 255. Being inline, they can be included by several source files without clashing
 * definitions.
 */
#pragma once

#include "platform/Color.h"

// The colours the pictures are drawn in.
inline constexpr platform::Color Black{0, 0, 0};
inline constexpr platform::Color White{255, 255, 255};
inline constexpr platform::Color Red{255, 0, 0};
inline constexpr platform::Color Green{0, 255, 0};
inline constexpr platform::Color Blue{0, 0, 255};
inline constexpr platform::Color Yellow{255, 255, 0};
inline constexpr platform::Color Cyan{0, 255, 255};
inline constexpr platform::Color Magenta{255, 0, 255};
// Orange and Violet mix a full channel with a half one, unlike the dark shades, whose lit channels
// are 127.
inline constexpr platform::Color Orange{255, 127, 0};
inline constexpr platform::Color DarkRed{127, 0, 0};
inline constexpr platform::Color DarkGreen{0, 127, 0};
inline constexpr platform::Color DarkBlue{0, 0, 127};
inline constexpr platform::Color Purple{127, 0, 127};
inline constexpr platform::Color DarkCyan{0, 127, 127};
inline constexpr platform::Color Violet{127, 0, 255};
inline constexpr platform::Color DarkGrey{127, 127, 127};
