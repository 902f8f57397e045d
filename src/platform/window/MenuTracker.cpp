/*
 * Runs menu mode from start_bar or start_system_menu until cancel, with m_owner set for as long as
 * it lasts. m_popups lists the open pop-ups from the outermost to the deepest: the mouse handlers
 * search it from the deepest back, while keys act on the deepest or, when none is open, on the
 * bar. Choosing a command leaves menu mode first and only then delivers it. Handlers use m_owner
 * unchecked, so input belongs here only while is_active is true.
 */
#include "platform/window/MenuTracker.h"

#include "platform/window/MenuPopup.h"
#include "platform/window/Window.h"
#include "platform/window/WindowFrame.h"
#include "platform/window/WindowSystem.h"

#include <cctype>

namespace platform {

namespace {

// Returns 0 for text that is empty or all spaces. The result is upper case, so a letter compared
// with it must be upper case too. The cast to unsigned char is needed because toupper is undefined
// for negative values other than EOF.
char first_letter(const std::string& text) {
    for (const char c : text) {
        if (c != ' ')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return 0;
}

} // namespace

MenuTracker::MenuTracker(WindowSystem& system) : m_system(system) {}

int MenuTracker::bar_highlight(const Window& window) const {
    return &window == m_owner && !m_system_menu ? m_bar : -1;
}

std::optional<Rect> MenuTracker::row(std::size_t depth, int row) const {
    if (depth >= m_popups.size() || row < 0 || row >= m_popups[depth]->row_count())
        return std::nullopt;
    return m_popups[depth]->row_rect(row);
}

void MenuTracker::start_bar(Window& owner, int item, bool open) {
    // Any earlier menu is closed even when this owner turns out to have no menu, in which case
    // menu mode stays off.
    cancel();
    if (!owner.menu() || owner.menu()->bar().empty())
        return;
    m_owner = &owner;
    set_bar(item);
    if (open)
        open_bar_popup(false);
}

void MenuTracker::start_system_menu(Window& owner) {
    cancel();
    m_owner = &owner;
    m_system_menu = true;
    // The items live in a member because the pop-up refers to them for as long as it is open.
    // Refilling them is possible only after cancel has closed a pop-up that may still be using
    // them.
    m_system_items.clear();
    if (has_style(owner.style(), WindowStyle::MinimizeBox))
        m_system_items.push_back({"Minimize", system_minimize, {}, false});
    m_system_items.push_back({"Close\tAlt+F4", system_close, {}, false});
    const WindowFrame frame(owner);
    open_popup(m_system_items, {frame.system_box().left, frame.caption().bottom}, nullptr, false);
}

void MenuTracker::cancel() {
    close_from(0);
    // This has to come before the owner is cleared, as it needs the owner to take the highlight
    // off its bar.
    if (m_owner && m_bar >= 0)
        m_system.invalidate_frame(*m_owner);
    m_owner = nullptr;
    m_system_menu = false;
    m_bar = -1;
}

void MenuTracker::set_bar(int item) {
    m_bar = item;
    m_system.invalidate_frame(*m_owner);
}

void MenuTracker::open_bar_popup(bool select_first) {
    const Rect item = WindowFrame(*m_owner).bar_items()[m_bar];
    open_popup(m_owner->menu()->bar()[m_bar].items, {item.left, item.bottom}, nullptr, select_first);
}

void MenuTracker::open_nested(int row, bool select_first) {
    const MenuPopup& parent = *deepest();
    const Rect rect = parent.row_rect(row);
    // One pixel left of the parent's right edge makes the two borders overlap. One pixel above the
    // row makes up for the new pop-up's own border, so its first row lines up with the row that
    // opened it.
    open_popup(parent.item(row).items, {parent.frame().right - 1, rect.top - 1}, &parent, select_first);
}

void MenuTracker::open_popup(const std::vector<MenuItemTemplate>& items, Point top_left,
                             const MenuPopup* beside, bool select_first) {
    // The system menu gets no marks: its commands 1 and 2 could equal numbers that the window's
    // own menu has grayed or checked.
    auto popup =
        std::make_unique<MenuPopup>(m_system, items, m_system_menu ? nullptr : m_owner->menu(), top_left);
    // Kept on the screen: a pop-up that would leave it on the right opens to the left of its parent.
    Rect frame = popup->frame();
    if (frame.right > WindowSystem::screen_width) {
        // The flipped pop-up also overlaps its parent by a pixel: with the parent's left at 500
        // and a width of 120, left is 381 and the right edge 501. The clamp below keeps the left
        // edge on the screen.
        const int left =
            beside ? beside->frame().left - frame.width() + 1 : WindowSystem::screen_width - frame.width();
        frame = frame.translated(std::max(0, left) - frame.left, 0);
    }
    // Too low a pop-up slides up until its bottom meets the screen's edge, but its top never goes
    // above 0.
    if (frame.bottom > WindowSystem::screen_height)
        frame = frame.translated(0, std::max(0, WindowSystem::screen_height - frame.height()) - frame.top);
    popup->set_frame(frame);
    if (select_first && popup->row_count() > 0)
        popup->select(0);
    m_popups.push_back(&m_system.show_popup(std::move(popup)));
}

void MenuTracker::close_from(std::size_t depth) {
    // Closes the deepest first, and takes each pointer off the list before closing its window, so
    // the list holds no pop-up that is already closed.
    while (m_popups.size() > depth) {
        MenuPopup* popup = m_popups.back();
        m_popups.pop_back();
        popup->close();
    }
}

void MenuTracker::choose(int row, bool select_first) {
    MenuPopup& popup = *deepest();
    const MenuItemTemplate& item = popup.item(row);
    if (item.is_popup()) {
        open_nested(row, select_first);
        return;
    }
    // A grayed item leaves the menu open.
    if (!popup.row_enabled(row))
        return;
    // Copied out first, because cancel clears these members and closes the pop-up the item was
    // read from.
    Window& owner = *m_owner;
    const bool system_menu = m_system_menu;
    const int command = item.command;
    cancel();
    if (!system_menu)
        m_system.post_command(owner, command);
    else if (command == system_minimize)
        m_system.presenter().minimize();
    else if (command == system_close)
        owner.on_close();
}

void MenuTracker::mouse_down(Point point) {
    // The deepest comes first since a nested pop-up overlaps its parent and lies in front of it.
    for (std::size_t depth = m_popups.size(); depth-- > 0;) {
        MenuPopup& popup = *m_popups[depth];
        if (!popup.frame().contains(point))
            continue;
        const int row = popup.row_at(point);
        if (row < 0)
            return;
        // Pressing the row whose nested pop-up is already showing leaves that pop-up as it is.
        const bool already_open = depth + 1 < m_popups.size() && popup.selected() == row;
        if (already_open)
            return;
        // The deeper pop-ups must go before open_nested, which takes the deepest one as the
        // parent.
        close_from(depth + 1);
        popup.select(row);
        if (popup.item(row).is_popup())
            open_nested(row, false);
        return;
    }
    const WindowFrame frame(*m_owner);
    if (!m_system_menu) {
        const int item = frame.bar_item_at(point);
        if (item >= 0) {
            // A second press on the open bar item closes the menu.
            if (item == m_bar && !m_popups.empty()) {
                cancel();
                return;
            }
            close_from(0);
            set_bar(item);
            open_bar_popup(false);
            return;
        }
    }
    cancel();
}

void MenuTracker::mouse_move(Point point) {
    for (std::size_t depth = m_popups.size(); depth-- > 0;) {
        const int row = m_popups[depth]->row_at(point);
        if (row >= 0) {
            m_popups[depth]->select(row);
            return;
        }
    }
    // Sliding along the bar switches pop-ups only while one is open; a bar that is merely
    // highlighted does not follow the pointer.
    if (m_system_menu || m_popups.empty())
        return;
    const int item = WindowFrame(*m_owner).bar_item_at(point);
    if (item >= 0 && item != m_bar) {
        close_from(0);
        set_bar(item);
        open_bar_popup(false);
    }
}

void MenuTracker::mouse_up(Point point) {
    for (std::size_t depth = m_popups.size(); depth-- > 0;) {
        const int row = m_popups[depth]->row_at(point);
        if (row < 0)
            continue;
        // Releasing on a nested pop-up's row, or outside all rows, leaves the menu open, so the
        // release that follows the opening press does not close it.
        if (!m_popups[depth]->item(row).is_popup()) {
            close_from(depth + 1);
            choose(row, false);
        }
        return;
    }
}

void MenuTracker::key_down(Key key, char character) {
    MenuPopup* popup = deepest();
    switch (key) {
    case Key::Escape:
        // Escape goes back one level: a nested pop-up closes alone, then the bar's pop-up closes
        // with its item still highlighted, and a further Escape leaves menu mode. The system menu
        // has no bar to go back to and ends at once.
        if (m_popups.size() > 1 || (popup && !m_system_menu))
            close_from(m_popups.size() - 1);
        else
            cancel();
        break;
    case Key::F10:
        cancel();
        break;
    case Key::Left:
        if (m_popups.size() > 1)
            close_from(m_popups.size() - 1);
        else if (!m_system_menu)
            move_bar(-1);
        break;
    case Key::Right:
        if (popup && popup->selected() >= 0 && popup->item(popup->selected()).is_popup())
            open_nested(popup->selected(), true);
        else if (!m_system_menu)
            move_bar(1);
        break;
    case Key::Up:
    case Key::Down:
        // No pop-up means the bar is highlighted, because the system menu has its pop-up open
        // throughout.
        if (popup)
            move_selection(key == Key::Down ? 1 : -1);
        else
            open_bar_popup(true);
        break;
    case Key::Return:
        if (!popup)
            open_bar_popup(true);
        else if (popup->selected() >= 0)
            choose(popup->selected(), true);
        break;
    case Key::Character:
        press_character(character);
        break;
    default:
        break;
    }
}

void MenuTracker::move_bar(int step) {
    const int count = static_cast<int>(m_owner->menu()->bar().size());
    const bool was_open = !m_popups.empty();
    close_from(0);
    // Adding count keeps the remainder from going negative: from item 0 of 4, a step of -1 gives
    // 3.
    set_bar((m_bar + step + count) % count);
    if (was_open)
        open_bar_popup(true);
}

void MenuTracker::move_selection(int step) {
    MenuPopup& popup = *deepest();
    const int count = popup.row_count();
    if (count == 0)
        return;
    // With nothing selected, the start lies just outside the list. In 5 rows Down gives (-1 + 1 +
    // 5) % 5 = 0 and Up gives (5 - 1 + 5) % 5 = 4. Grayed rows are not skipped.
    const int from = popup.selected() < 0 ? (step > 0 ? -1 : count) : popup.selected();
    popup.select((from + step + count) % count);
}

// A letter or digit picks the item whose text starts with it; when several do, it steps through them.
void MenuTracker::press_character(char character) {
    MenuPopup* popup = deepest();
    if (!popup) {
        // On the bar the first match opens at once, even when several items share the letter.
        const std::vector<MenuItemTemplate>& bar = m_owner->menu()->bar();
        for (std::size_t i = 0; i < bar.size(); ++i) {
            if (first_letter(bar[i].text) == character) {
                set_bar(static_cast<int>(i));
                open_bar_popup(true);
                return;
            }
        }
        return;
    }
    std::vector<int> matches;
    for (int row = 0; row < popup->row_count(); ++row) {
        if (first_letter(popup->item(row).text) == character)
            matches.push_back(row);
    }
    if (matches.empty())
        return;
    if (matches.size() == 1) {
        popup->select(matches.front());
        choose(matches.front(), true);
        return;
    }
    // Takes the first match below the selection, or wraps to the first of all: with matches 1 and
    // 4, row 1 leads to 4 and row 4 back to 1. The row is only selected, not chosen.
    int next = matches.front();
    for (const int row : matches) {
        if (row > popup->selected()) {
            next = row;
            break;
        }
    }
    popup->select(next);
}

} // namespace platform
