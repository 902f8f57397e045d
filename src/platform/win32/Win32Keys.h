#pragma once

#include "platform/present/InputEvent.h"

namespace platform {

// The window system's key for a Windows virtual key code, with the letter or digit in `character`;
// Key::None for a key the window system does not take.
Key key_of(unsigned virtual_key, char& character);

} // namespace platform
