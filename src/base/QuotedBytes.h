#pragma once

#include <string>
#include <string_view>

namespace base {

// Bytes from outside as a message shows them: quoted, at most 40 of them, anything outside printable ASCII
// as \xNN, so that a NUL cannot cut the message short nor a control character reach the terminal.
inline std::string QuotedBytes(std::string_view bytes) {
    constexpr std::size_t QuotedBytesAtMost = 40;
    constexpr const char* HexDigits = "0123456789abcdef";
    std::string text = "'";
    for (unsigned char c : bytes.substr(0, QuotedBytesAtMost)) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            text += "\\x";
            text += HexDigits[c >> 4];
            text += HexDigits[c & 0xF];
        }
    }
    text += '\'';
    if (bytes.size() > QuotedBytesAtMost)
        text += "...";
    return text;
}

} // namespace base
