#pragma once

#include "platform/FontGlyph.h"

#include <span>
#include <string_view>
#include <vector>

namespace platform {

// A proportional bitmap font with one cell height. The one font of the system, system(), stands for the
// Windows 3.x system font: 16-pixel lines, digits all 7 pixels wide, a bold look.
class Font {
  public:
    // glyphs[i] is the glyph of character first_char + i.
    constexpr Font(std::string_view name, int ascent, unsigned char first_char,
                   std::span<const FontGlyph> glyphs)
        : m_name(name), m_ascent(ascent), m_first(first_char), m_glyphs(glyphs) {}

    // System Sans Bold 13: a bold sans-serif face rasterised at 13 pixels, with its glyphs in the
    // generated FontData.cpp.
    static const Font& system();

    std::string_view name() const { return m_name; }
    int line_height() const { return FontGlyph::cell_height; }
    int ascent() const { return m_ascent; }

    // Characters the font lacks are drawn and measured as '?'.
    const FontGlyph& glyph(char c) const;
    int advance(char c) const { return glyph(c).advance; }
    int text_width(std::string_view text) const;

    // Breaks text into lines no wider than width, at blanks, as a static text control does: the blanks at a
    // break are dropped, and a word wider than width stands alone on its line (and is cut when drawn).
    std::vector<std::string_view> wrap(std::string_view text, int width) const;

  private:
    std::string_view m_name;
    int m_ascent;
    unsigned char m_first;
    std::span<const FontGlyph> m_glyphs;
};

} // namespace platform
