#pragma once

#include "platform/window/Window.h"

#include <vector>

namespace platform {

// An open pop-up menu: a borderless window in front of all others listing the items of one pop-up, one
// row each, with the selected row highlighted. Text after a tab stands right-aligned; nested pop-ups show
// an arrow.
class MenuPopup : public Window {
  public:
    static constexpr int row_height = 18;

    // marks tells which commands are grayed and which checked; null when none is.
    MenuPopup(WindowSystem& system, const std::vector<MenuItemTemplate>& items, const Menu* marks,
              Point top_left);

    int row_count() const { return static_cast<int>(m_items.size()); }
    const MenuItemTemplate& item(int row) const { return m_items[row]; }
    bool row_enabled(int row) const;
    bool row_checked(int row) const;
    // The row under a screen point, -1 for none.
    int row_at(Point point) const;
    // A row in screen pixels.
    Rect row_rect(int row) const;

    int selected() const { return m_selected; }
    void select(int row);

    Color background() const override;
    bool takes_input() const override;

  protected:
    void on_paint(Canvas& canvas) override;

  private:
    Rect local_row(int row) const;

    const std::vector<MenuItemTemplate>& m_items;
    const Menu* m_marks;
    int m_selected = -1;
};

} // namespace platform
