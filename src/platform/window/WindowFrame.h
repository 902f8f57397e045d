#pragma once

#include "platform/Canvas.h"
#include "platform/Rect.h"

#include <vector>

namespace platform {

class Window;

// The frame of a pop-up window: its border (or the thick frame of a dialog), the caption with the
// system-menu box and the minimize box, and the menu bar, each followed by a black line. For a 640 x 480
// window with a menu the client area is 638 x 440 at (1, 39). All rectangles are in screen pixels.
class WindowFrame {
  public:
    static constexpr int border = 1;
    static constexpr int modal_frame = 4;
    static constexpr int caption_height = 18;
    static constexpr int menu_bar_height = 18;
    static constexpr int box_size = 18; // the system-menu and minimize boxes are squares

    enum class Part { Outside, Border, Caption, SystemBox, MinimizeBox, MenuBar, Client };

    explicit WindowFrame(const Window& window);

    const Rect& client() const { return m_client; }
    const Rect& caption() const { return m_caption; }
    const Rect& system_box() const { return m_system_box; }
    const Rect& minimize_box() const { return m_minimize_box; }
    // One rectangle per pop-up of the menu bar; those marked right-aligned stand at the bar's right end.
    const std::vector<Rect>& bar_items() const { return m_bar_items; }

    Part hit(Point point) const;
    int bar_item_at(Point point) const;

    // Draws everything but the client area on a canvas of the screen.
    void draw(Canvas& canvas, bool active, int highlighted_bar_item, bool minimize_pressed) const;

  private:
    void draw_caption(Canvas& canvas, bool active, bool minimize_pressed) const;
    void draw_menu_bar(Canvas& canvas, int highlighted_bar_item) const;

    const Window& m_window;
    Rect m_client, m_caption, m_system_box, m_minimize_box, m_title_area, m_menu_bar;
    std::vector<Rect> m_bar_items;
};

} // namespace platform
