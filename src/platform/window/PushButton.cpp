/*
 * Keeps a button's pressed and grayed state and paints it. The setters return early when nothing
 * changes, and otherwise invalidate without erasing, since on_paint covers the whole rectangle.
 * Painting goes from the outside in: corners, outline, face, edges, then the caption and the focus
 * rectangle inside a clip. No input is handled here; whoever tracks the pointer and keys calls
 * set_pressed.
 */
#include "platform/window/PushButton.h"

#include "platform/CanvasStateSaver.h"
#include "platform/window/SystemColors.h"
#include "platform/window/WindowSystem.h"

namespace platform {

PushButton::PushButton(Window& parent, int id, std::string caption, const Rect& rect)
    : Window(parent, rect, std::move(caption)), m_id(id) {}

Point PushButton::screen_center() const {
    const Point origin = client_origin();
    return {origin.x + frame().width() / 2, origin.y + frame().height() / 2};
}

void PushButton::set_pressed(bool pressed) {
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    invalidate(Erase::No);
}

void PushButton::set_grayed(bool grayed) {
    if (grayed == m_grayed)
        return;
    m_grayed = grayed;
    // A change of graying in either direction also releases the button, so a press under way does
    // not stay drawn.
    m_pressed = false;
    invalidate(Erase::No);
}

Color PushButton::background() const {
    return system_colors::button_face;
}

void PushButton::on_paint(Canvas& canvas) {
    using namespace system_colors;
    const int w = frame().width(), h = frame().height();
    // The outline leaves the corner pixels to the parent's background, which rounds the corners.
    const Color outside = parent()->background();
    // The corners are set explicitly because the button's own background colour is that of its
    // face, not of its parent.
    for (const Point corner : {Point{0, 0}, Point{w - 1, 0}, Point{0, h - 1}, Point{w - 1, h - 1}})
        canvas.set_pixel(corner.x, corner.y, outside);
    canvas.fill_rect({1, 0, w - 1, 1}, window_frame);
    canvas.fill_rect({1, h - 1, w - 1, h}, window_frame);
    canvas.fill_rect({0, 1, 1, h - 1}, window_frame);
    canvas.fill_rect({w - 1, 1, w, h - 1}, window_frame);
    canvas.fill_rect({1, 1, w - 1, h - 1}, button_face);

    // A pressed button has a single line of shadow at the top and left and no light, and its
    // caption moves a pixel down and right.
    if (m_pressed) {
        canvas.fill_rect({1, 1, w - 1, 2}, button_shadow);
        canvas.fill_rect({1, 1, 2, h - 1}, button_shadow);
    } else {
        // Two pixels of light above and to the left, two of shadow below and to the right, each ring a
        // pixel shorter than the one outside it.
        canvas.fill_rect({1, 1, w - 2, 2}, button_highlight);
        canvas.fill_rect({1, 2, w - 3, 3}, button_highlight);
        canvas.fill_rect({1, 1, 2, h - 2}, button_highlight);
        canvas.fill_rect({2, 1, 3, h - 3}, button_highlight);
        canvas.fill_rect({1, h - 2, w - 1, h - 1}, button_shadow);
        canvas.fill_rect({2, h - 3, w - 1, h - 2}, button_shadow);
        canvas.fill_rect({w - 2, 1, w - 1, h - 1}, button_shadow);
        canvas.fill_rect({w - 3, 2, w - 2, h - 1}, button_shadow);
    }

    CanvasStateSaver saver(canvas);
    // Three pixels are the outline plus the two edge rings, so a long caption is cut off instead
    // of running over them.
    canvas.intersect_clip({3, 3, w - 3, h - 3});
    const Font& font = canvas.font();
    const int shift = m_pressed ? 1 : 0;
    const int text_width = font.text_width(title());
    // In a width of 80, a text of 30 starts at 25, or 26 when pressed. A text wider than the
    // button gets a negative start and loses about as much on either side.
    const int x = (w - text_width) / 2 + shift;
    const int y = (h - font.line_height()) / 2 + shift;
    canvas.set_text_color(m_grayed ? gray_text : button_text);
    canvas.set_background_color(button_face);
    canvas.text_out(x, y, title());

    if (system().focus() == this && !m_grayed) {
        // A dotted focus rectangle: every other pixel.
        const Rect focus{std::max(3, x - 2), std::max(3, y), std::min(w - 3, x + text_width + 2),
                         std::min(h - 3, y + font.line_height())};
        for (int fx = focus.left; fx < focus.right; ++fx) {
            for (const int fy : {focus.top, focus.bottom - 1}) {
                // Choosing pixels by the sum of both coordinates makes the horizontal and vertical
                // sides agree on the corners they share.
                if ((fx + fy) % 2 == 0)
                    canvas.set_pixel(fx, fy, window_frame);
            }
        }
        for (int fy = focus.top; fy < focus.bottom; ++fy) {
            for (const int fx : {focus.left, focus.right - 1}) {
                if ((fx + fy) % 2 == 0)
                    canvas.set_pixel(fx, fy, window_frame);
            }
        }
    }
}

} // namespace platform
