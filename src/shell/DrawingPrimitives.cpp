/*
 * Draws lines, filled boxes and frames through a pen that is selected for the one call.
 */
#include "shell/DrawingPrimitives.h"

using platform::Brush;
using platform::Canvas;
using platform::Color;
using platform::Pen;
using platform::PenStyle;

void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2, LineStyle style, int width, Color color) {
    // select_pen hands back the pen it replaces; keeping it is what lets the caller's pen return
    // below.
    Pen previous =
        canvas.select_pen({style == LineStyle::Dotted ? PenStyle::Dotted : PenStyle::Solid, width, color});
    canvas.move_to(x1, y1);
    canvas.line_to(x2, y2);
    canvas.select_pen(previous);
}

void FillBox(Canvas& canvas, int left, int top, int right, int bottom, int width, Color color) {
    Pen previousPen = canvas.select_pen({PenStyle::Solid, width, color});
    // The rectangle is filled with the selected brush, so the brush is swapped and put back as
    // well as the pen.
    Brush previousBrush = canvas.select_brush({LightGrey});
    canvas.rectangle(left, top, right, bottom);
    canvas.select_brush(previousBrush);
    canvas.select_pen(previousPen);
}

void DrawFrame(Canvas& canvas, int x1, int y1, int x2, int y2, int width, Color color) {
    Pen previous = canvas.select_pen({PenStyle::Solid, width, color});
    canvas.move_to(x1, y1);
    // From (10, 20) with the opposite corner (50, 40), the pen goes to (50, 20), (50, 40), (10,
    // 40) and back.
    canvas.line_to(x2, y1);
    canvas.line_to(x2, y2);
    canvas.line_to(x1, y2);
    canvas.line_to(x1, y1);
    canvas.select_pen(previous);
}
