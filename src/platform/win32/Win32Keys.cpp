#include "platform/win32/Win32Keys.h"

#include <windows.h>

namespace platform {

Key key_of(unsigned virtual_key, char& character) {
    character = 0;
    // The virtual keys of letters and digits are their upper-case characters.
    if ((virtual_key >= 'A' && virtual_key <= 'Z') || (virtual_key >= '0' && virtual_key <= '9')) {
        character = static_cast<char>(virtual_key);
        return Key::Character;
    }
    // The keypad's digits come while Num Lock is on; without it, its keys come as those printed under them.
    if (virtual_key >= VK_NUMPAD0 && virtual_key <= VK_NUMPAD9) {
        character = static_cast<char>('0' + (virtual_key - VK_NUMPAD0));
        return Key::Character;
    }
    switch (virtual_key) {
    case VK_TAB:
        return Key::Tab;
    case VK_SPACE:
        return Key::Space;
    case VK_RETURN:
        return Key::Return;
    case VK_ESCAPE:
        return Key::Escape;
    case VK_F1:
        return Key::F1;
    case VK_F4:
        return Key::F4;
    case VK_F10:
        return Key::F10;
    case VK_F12:
        return Key::F12;
    case VK_MENU:
        return Key::Alt;
    case VK_SHIFT:
        return Key::Shift;
    case VK_LEFT:
        return Key::Left;
    case VK_RIGHT:
        return Key::Right;
    case VK_UP:
        return Key::Up;
    case VK_DOWN:
        return Key::Down;
    case VK_PRIOR:
        return Key::PageUp;
    case VK_NEXT:
        return Key::PageDown;
    case VK_HOME:
        return Key::Home;
    case VK_END:
        return Key::End;
    default:
        return Key::None;
    }
}

} // namespace platform
