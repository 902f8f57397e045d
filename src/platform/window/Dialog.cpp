/*
 * Builds a window from a dialog template and ends it with the id of the chosen button. The
 * constructor makes push buttons into controls and keeps the other items in m_drawn_items, which
 * on_paint() draws. A pressed button, Return, Escape and on_close() all go through the virtual
 * on_button(), so an override sees each of them. From there end_dialog() stores the result and
 * closes the window.
 */
#include "platform/window/Dialog.h"

#include "platform/CanvasStateSaver.h"
#include "platform/window/PushButton.h"
#include "platform/window/SystemColors.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowSystem.h"

namespace platform {

namespace {

// Converts dialog units to pixels: an item at (10, 5) of 40 x 14 units gets left 20, top 10 and a
// size of 80 x 28.
Rect pixels(int x, int y, int width, int height) {
    return Rect::from_size(x * Dialog::unit, y * Dialog::unit, width * Dialog::unit, height * Dialog::unit);
}

void draw_text(Canvas& canvas, const DialogItemTemplate& item, const Rect& rect) {
    // The clip below belongs to this one item; the saver keeps it from narrowing what is drawn
    // after it.
    CanvasStateSaver saver(canvas);
    canvas.intersect_clip(rect);
    const Font& font = canvas.font();
    int y = rect.top;
    for (const std::string_view line : font.wrap(item.text, rect.width())) {
        // In a rectangle 100 pixels wide a centered line of 60 starts 20 pixels in; an odd
        // remainder is rounded down.
        const int x = item.kind == DialogItemKind::CenteredText
                          ? rect.left + (rect.width() - font.text_width(line)) / 2
                          : rect.left;
        canvas.text_out(x, y, line);
        y += font.line_height();
    }
}

} // namespace

Dialog::Dialog(WindowSystem& system, Window* owner, const DialogTemplate& dialog)
    : Window(system, owner, dialog.caption) {
    set_style(WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::ModalFrame);
    const Point origin = owner ? owner->client_origin() : Point{};
    const int across = 2 * WindowFrame::modal_frame;
    const int down = 2 * WindowFrame::modal_frame + WindowFrame::caption_height + 1;
    const Rect client = pixels(dialog.x, dialog.y, dialog.width, dialog.height);
    // The template's position places the outer corner of the frame, but its size is that of the
    // client area. A width of 100 units thus gives 200 pixels plus a modal frame on both sides.
    set_frame(Rect::from_size(origin.x + client.left, origin.y + client.top, client.width() + across,
                              client.height() + down));
    for (const DialogItemTemplate& item : dialog.items) {
        if (item.kind == DialogItemKind::PushButton)
            add_button(item.id, item.text, pixels(item.x, item.y, item.width, item.height));
        else
            m_drawn_items.push_back(item);
    }
}

void Dialog::end_dialog(int result) {
    // Stored before close(), so that whatever runs on closing already finds the result.
    m_result = result;
    close();
}

bool Dialog::on_button(int id) {
    end_dialog(id);
    return true;
}

bool Dialog::on_key(Key key, char) {
    switch (key) {
    case Key::Return: {
        const PushButton* focused = focused_button();
        // The id is passed on without looking for such a button, so Return and Escape also end a
        // dialog that has no OK or Cancel button.
        on_button(focused ? focused->id() : ButtonOk);
        return true;
    }
    case Key::Escape:
        on_button(ButtonCancel);
        return true;
    default:
        // Leaves the key to the parent, which Input::send_key() asks next.
        return false;
    }
}

PushButton* Dialog::initial_focus() const {
    return controls().empty() ? nullptr : controls().front().get();
}

void Dialog::on_close() {
    on_button(ButtonCancel);
}

Color Dialog::background() const {
    return system_colors::dialog_background;
}

void Dialog::on_paint(Canvas& canvas) {
    canvas.set_text_color(system_colors::black);
    canvas.set_background_color(background());
    for (const DialogItemTemplate& item : m_drawn_items) {
        const Rect rect = pixels(item.x, item.y, item.width, item.height);
        switch (item.kind) {
        case DialogItemKind::StaticText:
        case DialogItemKind::CenteredText:
            draw_text(canvas, item, rect);
            break;
        case DialogItemKind::BlackFrame:
            // Four strips one pixel thick, all inside the rectangle. Right and bottom are
            // exclusive: for a rectangle from 20 to 100 the right strip is column 99.
            canvas.fill_rect({rect.left, rect.top, rect.right, rect.top + 1}, system_colors::black);
            canvas.fill_rect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, system_colors::black);
            canvas.fill_rect({rect.left, rect.top, rect.left + 1, rect.bottom}, system_colors::black);
            canvas.fill_rect({rect.right - 1, rect.top, rect.right, rect.bottom}, system_colors::black);
            break;
        case DialogItemKind::Icon:
            // The item's text is the icon's name, and an unknown name draws nothing. The picture
            // keeps its own size; the item's width and height are not used.
            if (const Icon* icon = system().icon(item.text)) {
                for (int y = 0; y < icon->picture.height(); ++y) {
                    for (int x = 0; x < icon->picture.width(); ++x) {
                        if (!icon->is_transparent(x, y))
                            canvas.set_pixel(rect.left + x, rect.top + y, icon->picture.pixel(x, y));
                    }
                }
            }
            break;
        // Not reached, since the constructor keeps push buttons out of m_drawn_items.
        case DialogItemKind::PushButton:
            break;
        }
    }
}

} // namespace platform
