#pragma once

#include "platform/Bitmap.h"
#include "platform/Brush.h"
#include "platform/Font.h"
#include "platform/Pen.h"
#include "platform/Rect.h"
#include "platform/Region.h"

#include <string_view>
#include <vector>

namespace platform {

enum class BackgroundMode {
    Opaque,      // text cells and the gaps of dotted lines take the background colour
    Transparent, // they leave the pixels below them
};

// Drawing on a Bitmap in logical coordinates: device point = logical point + origin. Every operation is
// clipped to the clip region (device coordinates, always inside the bitmap).
//
// Pixel rules, those of the Windows 3.x GDI:
// - line_to paints the pixels of the line from the current position up to, not including, the end point.
// - A pen of width w paints a w x w square centred on every pixel of that one-pixel line (for even w the
//   extra row and column lie above and to the left: width 2 covers y-1..y, width 4 covers y-2..y+1).
//   Windows draws wide pens as geometric lines with round caps; at width 3, the width of most wide lines
//   here, the round cap covers the same 3 x 3 square. Horizontal and vertical wide lines are therefore
//   exact rectangles of the pen's width, reaching w/2 past the start, and past the last pixel before the
//   end point by w - 1 - w/2, polylines join without notches, and a frame's corners are square.
// - rectangle(l, t, r, b) fills [l, r) x [t, b) with the brush, then traces its outline along the pixels
//   x = l and r-1, y = t and b-1 with the pen, wide pens centred on that outline.
// - A dotted pen starts its pattern afresh at the first pixel of every line_to, and of every rectangle at
//   its top-left corner, going clockwise.
// - text_out writes with the top-left of the first character cell at (x, y) and does not move the current
//   position.
//
// The defaults are those of a fresh Windows device context: black solid pen of width 1, white brush, black
// text on white, opaque background, position and origin (0, 0).
class Canvas {
  public:
    // The whole bitmap, origin (0, 0).
    explicit Canvas(Bitmap& bitmap);
    // clip is in device coordinates; the part outside the bitmap is dropped.
    Canvas(Bitmap& bitmap, Point origin, const Region& clip);

    Bitmap& bitmap() { return *m_bitmap; }
    const Bitmap& bitmap() const { return *m_bitmap; }
    const Font& font() const { return Font::system(); }

    // Each select returns what was selected before, so that a caller can select it again.
    Pen select_pen(const Pen& pen);
    Brush select_brush(const Brush& brush);
    const Pen& pen() const { return m_state.pen; }
    const Brush& brush() const { return m_state.brush; }

    Color set_text_color(Color color);
    Color set_background_color(Color color);
    BackgroundMode set_background_mode(BackgroundMode mode);
    Color text_color() const { return m_state.text_color; }
    Color background_color() const { return m_state.background_color; }
    BackgroundMode background_mode() const { return m_state.background_mode; }

    Point origin() const { return m_state.origin; }
    void set_origin(Point origin) { m_state.origin = origin; }
    const Region& clip() const { return m_state.clip; }
    void set_clip(const Region& device_clip);
    // Narrow the clip by a rectangle in logical coordinates.
    void intersect_clip(const Rect& rect);
    void exclude_clip(const Rect& rect);

    // Pushes the whole drawing state (pen, brush, colours, background mode, position, origin, clip);
    // restore() pops it. CanvasStateSaver does both.
    void save();
    void restore();

    Point position() const { return m_state.position; }
    void move_to(int x, int y);
    void line_to(int x, int y);
    void rectangle(int left, int top, int right, int bottom);
    // Exactly the pixels of rect in colour, whatever pen and brush are selected: for chrome and bevels.
    void fill_rect(const Rect& rect, Color color);
    void set_pixel(int x, int y, Color color);

    // The first count characters of text (fewer if text is shorter).
    void text_out(int x, int y, std::string_view text, int count);
    void text_out(int x, int y, std::string_view text) {
        text_out(x, y, text, static_cast<int>(text.size()));
    }

    // Copies width x height pixels from (source_x, source_y) of source to (x, y), replacing them; the part
    // that lies outside the source is left alone.
    void bit_blt(int x, int y, int width, int height, const Bitmap& source, int source_x, int source_y);
    // From another canvas, in its logical coordinates (its clip does not apply to reading).
    void bit_blt(int x, int y, int width, int height, const Canvas& source, int source_x, int source_y);

  private:
    struct State {
        Pen pen;
        Brush brush;
        Color text_color{0, 0, 0};
        Color background_color{255, 255, 255};
        BackgroundMode background_mode = BackgroundMode::Opaque;
        Point position;
        Point origin;
        Region clip;
    };

    Point to_device(Point p) const;
    void draw_solid_line(Point from, Point to, int width, Color color);
    void draw_straight_dots(Point from, Point to);
    void fill_device_rect(const Rect& rect, Color color);
    void fill_device_span(int y, int left, int right, Color color);
    // One pixel of a dotted pen at a device point, phase counting along the pattern; the pattern advances
    // whether or not the pixel is painted.
    void plot_dot(int x, int y, int& phase);
    // The cell of a character: its ink in the text colour, the rest in the background colour when opaque.
    void draw_glyph(const Rect& cell, const FontGlyph& glyph);

    Bitmap* m_bitmap;
    State m_state;
    std::vector<State> m_saved;
};

} // namespace platform
