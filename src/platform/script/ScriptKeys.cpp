/*
 * Holds the fixed table of key names and finds a name in it by exact, case-sensitive match.
 */
#include "platform/script/ScriptKeys.h"

#include <algorithm>

namespace platform {

namespace {

// Combinations are whole names and are not taken apart: Alt+F4 is found because it has a row,
// while F4 alone has none.
constexpr ScriptKey keys[] = {
    {"Tab", Key::Tab},       {"Shift+Tab", Key::Tab, Key::Shift},
    {"Space", Key::Space},   {"Return", Key::Return},
    {"Escape", Key::Escape}, {"F1", Key::F1},
    {"F10", Key::F10},       {"F12", Key::F12},
    {"Alt", Key::Alt},       {"Alt+F4", Key::F4, Key::Alt},
    {"Left", Key::Left},     {"Right", Key::Right},
    {"Up", Key::Up},         {"Down", Key::Down},
    {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    {"Home", Key::Home},     {"End", Key::End},
};

} // namespace

std::span<const ScriptKey> script_keys() {
    return keys;
}

// The result points into the static table, so it stays valid and is not to be freed.
const ScriptKey* find_script_key(std::string_view name) {
    const auto found = std::ranges::find(keys, name, &ScriptKey::name);
    return found == std::end(keys) ? nullptr : found;
}

} // namespace platform
