#pragma once

#include "platform/present/InputEvent.h"

#include <span>
#include <string_view>

namespace platform {

// A key name of a script's `key` line, beside the letters and digits that name themselves: the key, and
// the modifier held down around it, if any.
struct ScriptKey {
    std::string_view name;
    Key key;
    Key modifier = Key::None;
};

// Every named key a script can press.
std::span<const ScriptKey> script_keys();

// The named key of that name, null when there is none.
const ScriptKey* find_script_key(std::string_view name);

} // namespace platform
