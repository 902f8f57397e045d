/*
 * Measures and wraps text by adding up glyph advances, with glyph() as the single lookup, so a
 * missing character has the width of '?' everywhere.
 */
#include "platform/Font.h"

namespace platform {

// The font must hold '?' itself, because the fallback comes back through this function.
const FontGlyph& Font::glyph(char c) const {
    const auto index = static_cast<std::size_t>(static_cast<unsigned char>(c) - m_first);
    if (static_cast<unsigned char>(c) < m_first || index >= m_glyphs.size())
        return glyph('?');
    return m_glyphs[index];
}

int Font::text_width(std::string_view text) const {
    int width = 0;
    for (const char c : text)
        width += advance(c);
    return width;
}

// The lines are views into text, so its characters must outlive them. Empty or all-blank text
// gives no lines.
std::vector<std::string_view> Font::wrap(std::string_view text, int width) const {
    std::vector<std::string_view> lines;
    std::size_t start = text.find_first_not_of(' ');
    while (start != std::string_view::npos) {
        // Take words while the line, with the blanks between them, still fits; the first word always.
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        int line_width = text_width(text.substr(start, end - start));
        while (end < text.size()) {
            const std::size_t next_word = text.find_first_not_of(' ', end);
            if (next_word == std::string_view::npos)
                break;
            std::size_t next_end = text.find(' ', next_word);
            if (next_end == std::string_view::npos)
                next_end = text.size();
            // Adds the blanks and the next word together. With 7-pixel letters and a 4-pixel
            // blank, "ab cd" grows from 14 to 32, which fits a width of 32 but not 31.
            const int widened = line_width + text_width(text.substr(end, next_end - end));
            if (widened > width)
                break;
            line_width = widened;
            end = next_end;
        }
        lines.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return lines;
}

} // namespace platform
