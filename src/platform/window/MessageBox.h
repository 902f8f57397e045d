#pragma once

#include <string_view>

namespace platform {

class Window;
class WindowSystem;

enum class MessageBoxButtons { Ok, YesNo };

// A modal message box centred on the screen: the text, wrapped in lines of at most 400 pixels, above its
// buttons ("OK", or "Yes" and "No"). Returns ButtonOk, ButtonYes or ButtonNo, or ButtonCancel when Escape
// or Close ended it.
int message_box(WindowSystem& system, Window* owner, std::string_view text, std::string_view caption,
                MessageBoxButtons buttons = MessageBoxButtons::Ok);

} // namespace platform
