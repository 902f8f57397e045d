/*
 * Turns raw bytes into a short quoted text for messages.
 */
#include "data/QuotedBytes.h"

namespace {

constexpr std::size_t QuotedBytesAtMost = 40;

} // namespace

std::string QuotedBytes(std::string_view bytes) {
    constexpr const char* HexDigits = "0123456789abcdef";
    std::string text = "'";
    // Unsigned, so that a byte such as 0xE9 gives the digit indexes 14 and 9 ("\xe9") and never a
    // negative one.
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
