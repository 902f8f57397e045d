#pragma once

#include <string>
#include <string_view>

// Bytes from outside as a message shows them: quoted, at most 40 of them, anything outside printable ASCII
// as \xNN, so that a NUL cannot cut the message short nor a control character reach the terminal.
std::string QuotedBytes(std::string_view bytes);
