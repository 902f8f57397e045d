#pragma once

#include "platform/window/Icon.h"

struct HICON__;

namespace platform {

// The icon as the system's icon handle: its picture with the masked pixels transparent. Null when the
// system makes none; DestroyIcon releases it.
HICON__* icon_handle(const Icon& icon);

} // namespace platform
