#pragma once

namespace platform {

// What a pop-up window's frame holds. A caption brings the 1-pixel black border with it; a modal frame
// replaces that border by the thick frame of dialogs. A window without caption has no frame at all (menu
// pop-ups draw their own).
enum class WindowStyle : unsigned {
    None = 0,
    Caption = 1,
    SystemMenu = 2,
    MinimizeBox = 4,
    ModalFrame = 8,
};

constexpr WindowStyle operator|(WindowStyle a, WindowStyle b) {
    return static_cast<WindowStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool has_style(WindowStyle style, WindowStyle flag) {
    return (static_cast<unsigned>(style) & static_cast<unsigned>(flag)) != 0;
}

} // namespace platform
