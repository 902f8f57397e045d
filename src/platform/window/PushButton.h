#pragma once

#include "platform/window/Window.h"

namespace platform {

// A push button in the Windows 3.1 look: black outline with cut corners, a bevel, the pressed state and
// the focus rectangle. A click (press and release inside) notifies the parent with the button's id.
class PushButton : public Window {
  public:
    PushButton(Window& parent, int id, std::string caption, const Rect& rect);

    int id() const { return m_id; }
    // Pressed, the button shows itself pushed in: while the mouse button or Space holds it.
    bool is_pressed() const { return m_pressed; }
    void set_pressed(bool pressed);
    // Grayed, the button shows its caption in gray and takes no click, from the mouse, Space or a script,
    // and Tab passes it by.
    bool is_grayed() const { return m_grayed; }
    void set_grayed(bool grayed);
    // Where a click at the centre of the button lands on the screen.
    Point screen_center() const;

    Color background() const override;

  protected:
    void on_paint(Canvas& canvas) override;

  private:
    int m_id;
    bool m_pressed = false;
    bool m_grayed = false;
};

} // namespace platform
