#pragma once

#include "platform/Canvas.h"

namespace platform {

// Saves the canvas state for one scope, so that a drawing routine can never leak its pen, brush, colours
// or clip to its caller.
class CanvasStateSaver {
  public:
    explicit CanvasStateSaver(Canvas& canvas) : m_canvas(canvas) { m_canvas.save(); }
    ~CanvasStateSaver() { m_canvas.restore(); }
    CanvasStateSaver(const CanvasStateSaver&) = delete;
    CanvasStateSaver& operator=(const CanvasStateSaver&) = delete;

  private:
    Canvas& m_canvas;
};

} // namespace platform
