/*
 * Gives the drawing code its colours as compile-time constants. Plain colours come first and the
 * roles after them mostly refer to these, so changing dark_blue changes both the active caption
 * and the highlight.
 */
#pragma once

#include "platform/Color.h"

namespace platform::system_colors {

// The default colour scheme of Windows 3.1.
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color light_grey{192, 192, 192};
inline constexpr Color dark_grey{128, 128, 128};
inline constexpr Color dark_blue{0, 0, 128};

inline constexpr Color window_frame = black;
inline constexpr Color active_caption = dark_blue;
inline constexpr Color active_caption_text = white;
// On an inactive window the caption and the menu bar are both white, so only the black line
// between them parts them.
inline constexpr Color inactive_caption = white;
inline constexpr Color inactive_caption_text = black;
inline constexpr Color menu = white;
inline constexpr Color menu_text = black;
inline constexpr Color highlight = dark_blue;
inline constexpr Color highlight_text = white;
inline constexpr Color gray_text = dark_grey;
inline constexpr Color button_face = light_grey;
inline constexpr Color button_shadow = dark_grey;
inline constexpr Color button_highlight = white;
inline constexpr Color button_text = black;
inline constexpr Color window_background = light_grey; // the class background of application windows
inline constexpr Color dialog_background = white;
inline constexpr Color desktop{0, 128, 128};

} // namespace platform::system_colors
