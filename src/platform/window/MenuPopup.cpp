/*
 * Measures, hit-tests and paints one open pop-up. The frame is sized from the widest text before a
 * tab and the widest after it; rows are laid out in local pixels inside a one-pixel border and
 * shifted by the frame's origin for screen points. A selection change invalidates just the two
 * rows involved, and on_paint then draws from the selection and the marks.
 */
#include "platform/window/MenuPopup.h"

#include "platform/CanvasStateSaver.h"
#include "platform/window/SystemColors.h"

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

constexpr int text_left = 16;    // room for a check mark
constexpr int right_margin = 24; // room for the arrow of a nested pop-up
constexpr int tab_gap = 16;

// The check mark of a checked item, in the room before its text.
constexpr const char* check_mark[] = {
    "......#", ".....##", "#...##.", "##.##..", ".###...", "..#....",
};

std::string_view before_tab(std::string_view text) {
    return text.substr(0, text.find('\t'));
}

std::string_view after_tab(std::string_view text) {
    const std::size_t tab = text.find('\t');
    return tab == std::string_view::npos ? std::string_view{} : text.substr(tab + 1);
}

Rect popup_frame(const std::vector<MenuItemTemplate>& items, Point top_left) {
    const Font& font = Font::system();
    int left_width = 0, right_width = 0;
    for (const MenuItemTemplate& item : items) {
        left_width = std::max(left_width, font.text_width(before_tab(item.text)));
        right_width = std::max(right_width, font.text_width(after_tab(item.text)));
    }
    // The shortcut column takes room only if some item has one. With texts of 50 and shortcuts of
    // 30 pixels the width is 1 + 16 + 50 + 16 + 30 + 24 + 1 = 138; without shortcuts it is 92.
    const int width =
        1 + text_left + left_width + (right_width > 0 ? tab_gap + right_width : 0) + right_margin + 1;
    const int height = 2 + static_cast<int>(items.size()) * MenuPopup::row_height;
    return Rect::from_size(top_left.x, top_left.y, width, height);
}

} // namespace

// The items are held by reference and the marks by pointer, so both must outlive the pop-up.
MenuPopup::MenuPopup(WindowSystem& system, const std::vector<MenuItemTemplate>& items, const Menu* marks,
                     Point top_left)
    : Window(system, nullptr, {}), m_items(items), m_marks(marks) {
    set_style(WindowStyle::None);
    set_frame(popup_frame(items, top_left));
}

bool MenuPopup::row_enabled(int row) const {
    const MenuItemTemplate& entry = m_items[row];
    // A row that opens a nested pop-up counts as enabled whatever the marks say, since graying
    // goes by command number.
    return entry.is_popup() || !m_marks || m_marks->is_enabled(entry.command);
}

bool MenuPopup::row_checked(int row) const {
    const MenuItemTemplate& entry = m_items[row];
    return !entry.is_popup() && m_marks && m_marks->is_checked(entry.command);
}

Rect MenuPopup::local_row(int row) const {
    // The 1 skips the border: row 2 covers local y from 37 up to, but not including, 55.
    return Rect::from_size(1, 1 + row * row_height, frame().width() - 2, row_height);
}

Rect MenuPopup::row_rect(int row) const {
    return local_row(row).translated(frame().left, frame().top);
}

int MenuPopup::row_at(Point point) const {
    for (int row = 0; row < row_count(); ++row) {
        if (row_rect(row).contains(point))
            return row;
    }
    // A point on the border also ends here: it is inside the frame but in no row.
    return -1;
}

void MenuPopup::select(int row) {
    if (row == m_selected)
        return;
    // Both rows can skip erasing because on_paint fills each row's whole rectangle itself.
    if (m_selected >= 0)
        invalidate(local_row(m_selected), Erase::No);
    m_selected = row;
    if (m_selected >= 0)
        invalidate(local_row(m_selected), Erase::No);
}

bool MenuPopup::takes_input() const {
    return false;
}

Color MenuPopup::background() const {
    return system_colors::menu;
}

void MenuPopup::on_paint(Canvas& canvas) {
    using namespace system_colors;
    const int w = frame().width(), h = frame().height();
    canvas.fill_rect({0, 0, w, 1}, window_frame);
    canvas.fill_rect({0, h - 1, w, h}, window_frame);
    canvas.fill_rect({0, 1, 1, h - 1}, window_frame);
    canvas.fill_rect({w - 1, 1, w, h - 1}, window_frame);
    const Font& font = canvas.font();
    for (int row = 0; row < row_count(); ++row) {
        const Rect rect = local_row(row);
        const bool lit = row == m_selected;
        const Color back = lit ? highlight : system_colors::menu;
        // Gray wins over the highlight, so a selected grayed row has the highlight behind gray
        // text.
        const Color ink = !row_enabled(row) ? gray_text : lit ? highlight_text : menu_text;
        canvas.fill_rect(rect, back);
        // Scoped to one pass of the loop: the rows do not overlap, so a clip carried over from the
        // row before would leave nothing to draw in.
        CanvasStateSaver saver(canvas);
        canvas.intersect_clip(rect);
        canvas.set_background_color(back);
        canvas.set_text_color(ink);
        const std::string_view text = m_items[row].text;
        canvas.text_out(rect.left + text_left, rect.top + 1, before_tab(text));
        const std::string_view shortcut = after_tab(text);
        // Starting at the right edge less the margin and the text's own width makes all shortcuts
        // end in the same column, clear of the arrow's room. Without a tab the shortcut is empty.
        canvas.text_out(rect.right - right_margin - font.text_width(shortcut), rect.top + 1, shortcut);
        if (row_checked(row)) {
            for (int y = 0; y < static_cast<int>(std::size(check_mark)); ++y)
                for (int x = 0; check_mark[y][x]; ++x)
                    if (check_mark[y][x] == '#')
                        canvas.fill_rect(Rect::from_size(rect.left + 4 + x, rect.top + 5 + y, 1, 1), ink);
        }
        if (m_items[row].is_popup()) {
            // An arrow pointing right: columns of 7, 5, 3 and 1 pixels.
            const int x = rect.right - 12, middle = rect.top + rect.height() / 2;
            for (int column = 0; column < 4; ++column)
                canvas.fill_rect({x + column, middle - 3 + column, x + column + 1, middle + 4 - column}, ink);
        }
    }
}

} // namespace platform
