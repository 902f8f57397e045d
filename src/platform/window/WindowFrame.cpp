/*
 * Works out where the parts of a pop-up window's frame lie, finds the part under a point and draws
 * them. The constructor does the measuring from the outside in: border, caption, boxes, menu bar,
 * and what is left is the client area. hit, bar_item_at and draw only read those rectangles, so a
 * WindowFrame is good for as long as the window's frame, style and menu stay the same. A part the
 * window lacks keeps its default rectangle, which drawing tests with is_empty.
 */
#include "platform/window/WindowFrame.h"

#include "platform/CanvasStateSaver.h"
#include "platform/window/SystemColors.h"
#include "platform/window/Window.h"

namespace platform {

namespace {

constexpr int bar_item_padding = 8; // on each side of a menu bar item's text

// A ring of the given width just inside rect.
void fill_ring(Canvas& canvas, const Rect& rect, int width, Color color) {
    // The top and bottom strips take the corners; the side strips fill only the rows between them.
    canvas.fill_rect({rect.left, rect.top, rect.right, rect.top + width}, color);
    canvas.fill_rect({rect.left, rect.bottom - width, rect.right, rect.bottom}, color);
    canvas.fill_rect({rect.left, rect.top + width, rect.left + width, rect.bottom - width}, color);
    canvas.fill_rect({rect.right - width, rect.top + width, rect.right, rect.bottom - width}, color);
}

Rect inset(const Rect& rect, int by) {
    return {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
}

// A grey square holding a white bar with a black outline and a shadow: the system-menu box.
void draw_system_box(Canvas& canvas, const Rect& box) {
    using namespace system_colors;
    const int l = box.left, t = box.top;
    canvas.fill_rect(box, button_face);
    // The bar is 12 x 4 pixels with its outline, which leaves 10 x 2 white; the shadow lies one
    // pixel to the right and below.
    fill_ring(canvas, {l + 3, t + 7, l + 15, t + 11}, 1, black);
    canvas.fill_rect({l + 4, t + 8, l + 14, t + 10}, white);
    canvas.fill_rect({l + 4, t + 11, l + 16, t + 12}, button_shadow);
    canvas.fill_rect({l + 15, t + 8, l + 16, t + 11}, button_shadow);
}

// A raised (or pressed) grey button with a black triangle pointing down: the minimize box.
void draw_minimize_box(Canvas& canvas, const Rect& box, bool pressed) {
    using namespace system_colors;
    const int l = box.left, t = box.top, r = box.right, b = box.bottom;
    canvas.fill_rect(box, button_face);
    // Pressed, the top and left edges are dark and one pixel wide; raised, those are light and the
    // right and bottom ones dark, two pixels wide.
    if (pressed) {
        canvas.fill_rect({l, t, r, t + 1}, button_shadow);
        canvas.fill_rect({l, t, l + 1, b}, button_shadow);
    } else {
        canvas.fill_rect({l, t, r - 1, t + 1}, button_highlight);
        canvas.fill_rect({l, t, l + 1, b - 1}, button_highlight);
        canvas.fill_rect({l, b - 1, r, b}, button_shadow);
        canvas.fill_rect({l + 1, b - 2, r, b - 1}, button_shadow);
        canvas.fill_rect({r - 1, t, r, b}, button_shadow);
        canvas.fill_rect({r - 2, t + 1, r - 1, b}, button_shadow);
    }
    const int shift = pressed ? 1 : 0;
    // Each row starts one pixel further right and ends one earlier, so the rows are 7, 5, 3 and 1
    // pixels wide. Pressed, the triangle moves one pixel right and down.
    for (int row = 0; row < 4; ++row)
        canvas.fill_rect(
            {l + 5 + row + shift, t + 7 + row + shift, l + 12 - row + shift, t + 8 + row + shift}, black);
}

} // namespace

WindowFrame::WindowFrame(const Window& window) : m_window(window) {
    const Rect& f = window.frame();
    // Without a caption the whole frame is client area; the other styles and the menu are not
    // looked at.
    if (!has_style(window.style(), WindowStyle::Caption)) {
        m_client = f;
        return;
    }
    const int b = has_style(window.style(), WindowStyle::ModalFrame) ? modal_frame : border;
    m_caption = {f.left + b, f.top + b, f.right - b, f.top + b + caption_height};
    m_title_area = m_caption;
    if (has_style(window.style(), WindowStyle::SystemMenu)) {
        m_system_box = {m_caption.left, m_caption.top, m_caption.left + box_size, m_caption.bottom};
        // One column is left free for the black line that draw_caption puts beside the box.
        m_title_area.left = m_system_box.right + 1;
    }
    if (has_style(window.style(), WindowStyle::MinimizeBox)) {
        m_minimize_box = {m_caption.right - box_size, m_caption.top, m_caption.right, m_caption.bottom};
        m_title_area.right = m_minimize_box.left - 1;
    }
    int y = m_caption.bottom + 1;
    if (const Menu* menu = window.menu()) {
        m_menu_bar = {f.left + b, y, f.right - b, y + menu_bar_height};
        y = m_menu_bar.bottom + 1;
        const Font& font = Font::system();
        int left = m_menu_bar.left;
        for (const MenuItemTemplate& item : menu->bar()) {
            const int width = font.text_width(item.text) + 2 * bar_item_padding;
            m_bar_items.push_back({left, m_menu_bar.top, left + width, m_menu_bar.bottom});
            // A right-aligned item gets its width here but takes no room on the left; the second
            // pass moves it.
            if (!item.rightAligned)
                left += width;
        }
        int right = m_menu_bar.right;
        // Going backwards keeps the items in menu order: with the bar ending at 639, a last item
        // 40 wide gets 599 to 639, and a right-aligned one before it, 50 wide, gets 549 to 599.
        for (std::size_t i = menu->bar().size(); i-- > 0;) {
            if (!menu->bar()[i].rightAligned)
                continue;
            Rect& rect = m_bar_items[i];
            rect = {right - rect.width(), rect.top, right, rect.bottom};
            right = rect.left;
        }
    }
    m_client = {f.left + b, y, f.right - b, f.bottom - b};
}

WindowFrame::Part WindowFrame::hit(Point point) const {
    if (!m_window.frame().contains(point))
        return Part::Outside;
    if (m_client.contains(point))
        return Part::Client;
    // The boxes lie inside m_caption, so they are tested before it. The black lines under the
    // caption and the menu bar are in none of the rectangles and end up as Border.
    if (m_system_box.contains(point))
        return Part::SystemBox;
    if (m_minimize_box.contains(point))
        return Part::MinimizeBox;
    if (m_caption.contains(point))
        return Part::Caption;
    if (m_menu_bar.contains(point))
        return Part::MenuBar;
    return Part::Border;
}

int WindowFrame::bar_item_at(Point point) const {
    for (std::size_t i = 0; i < m_bar_items.size(); ++i) {
        if (m_bar_items[i].contains(point))
            return static_cast<int>(i);
    }
    return -1;
}

void WindowFrame::draw(Canvas& canvas, bool active, int highlighted_bar_item, bool minimize_pressed) const {
    using namespace system_colors;
    if (!has_style(m_window.style(), WindowStyle::Caption))
        return;
    const Rect& f = m_window.frame();
    fill_ring(canvas, f, 1, window_frame);
    if (has_style(m_window.style(), WindowStyle::ModalFrame)) {
        // From the outside in, the 4 pixels of this frame are one black, two in the caption colour
        // and one black.
        fill_ring(canvas, inset(f, 1), modal_frame - 2, active ? active_caption : inactive_caption);
        fill_ring(canvas, inset(f, modal_frame - 1), 1, window_frame);
    }
    draw_caption(canvas, active, minimize_pressed);
    canvas.fill_rect({m_caption.left, m_caption.bottom, m_caption.right, m_caption.bottom + 1}, window_frame);
    if (!m_menu_bar.is_empty()) {
        draw_menu_bar(canvas, highlighted_bar_item);
        canvas.fill_rect({m_menu_bar.left, m_menu_bar.bottom, m_menu_bar.right, m_menu_bar.bottom + 1},
                         window_frame);
    }
}

void WindowFrame::draw_caption(Canvas& canvas, bool active, bool minimize_pressed) const {
    using namespace system_colors;
    const Color back = active ? active_caption : inactive_caption;
    canvas.fill_rect(m_caption, back);
    if (!m_system_box.is_empty()) {
        draw_system_box(canvas, m_system_box);
        canvas.fill_rect({m_system_box.right, m_caption.top, m_system_box.right + 1, m_caption.bottom},
                         window_frame);
    }
    if (!m_minimize_box.is_empty()) {
        draw_minimize_box(canvas, m_minimize_box, minimize_pressed);
        canvas.fill_rect({m_minimize_box.left - 1, m_caption.top, m_minimize_box.left, m_caption.bottom},
                         window_frame);
    }
    CanvasStateSaver saver(canvas);
    canvas.intersect_clip(m_title_area);
    canvas.set_text_color(active ? active_caption_text : inactive_caption_text);
    canvas.set_background_color(back);
    const int width = canvas.font().text_width(m_window.title());
    // A title wider than its area starts at the left edge and loses its end to the clip. With both
    // boxes and a 1-pixel border, a 640-pixel window at 0 has a title area from 20 to 620, so a
    // title 100 wide starts at 20 + 250 = 270.
    const int x = m_title_area.left + std::max(0, (m_title_area.width() - width) / 2);
    canvas.text_out(x, m_caption.top + 1, m_window.title());
}

void WindowFrame::draw_menu_bar(Canvas& canvas, int highlighted_bar_item) const {
    using namespace system_colors;
    canvas.fill_rect(m_menu_bar, menu);
    CanvasStateSaver saver(canvas);
    canvas.intersect_clip(m_menu_bar);
    // menu() must not be null here: draw calls this only if the constructor found a menu and set
    // m_menu_bar. The items and m_bar_items run in step by index.
    const std::vector<MenuItemTemplate>& items = m_window.menu()->bar();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // An index of -1, which bar_item_at gives for no item, lights none.
        const bool lit = static_cast<int>(i) == highlighted_bar_item;
        const Rect& rect = m_bar_items[i];
        if (lit)
            canvas.fill_rect(rect, highlight);
        canvas.set_text_color(lit ? highlight_text : menu_text);
        canvas.set_background_color(lit ? highlight : menu);
        canvas.text_out(rect.left + bar_item_padding, rect.top + 1, items[i].text);
    }
}

} // namespace platform
