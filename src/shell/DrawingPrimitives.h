#pragma once

#include "platform/Canvas.h"

// The three drawing primitives every picture is made of. Each selects its own pen (and brush) and selects
// the previous ones again before it returns; only the current position changes.

inline constexpr platform::Color LightGrey{192, 192, 192};

enum class LineStyle { Solid, Dotted };

void DrawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2, LineStyle style, int width,
              platform::Color color);

// A rectangle filled with light grey and outlined with a solid pen of the given width and colour.
void FillBox(platform::Canvas& canvas, int left, int top, int right, int bottom, int width,
             platform::Color color);

// The outline of the rectangle with corners (x1, y1) and (x2, y2) as four lines, back to the start, so
// that all four corners are painted.
void DrawFrame(platform::Canvas& canvas, int x1, int y1, int x2, int y2, int width, platform::Color color);
