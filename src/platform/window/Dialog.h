#pragma once

#include "platform/DialogTemplate.h"
#include "platform/window/Window.h"

#include <vector>

namespace platform {

// The ids of the standard push buttons, which are also the results of a modal dialog.
inline constexpr int ButtonOk = 1;
inline constexpr int ButtonCancel = 2; // also Escape and Close from the system menu
inline constexpr int ButtonYes = 6;
inline constexpr int ButtonNo = 7;

// A modal dialog built from a template: caption, system menu with Close and the thick modal frame, its
// position relative to the owner's client area (the screen without owner), one dialog unit 2 pixels
// across and 2 down. Texts, frames and icons are drawn on its white background; push buttons are
// controls, the first of them holding the focus. Run it with WindowSystem::run_modal.
class Dialog : public Window {
  public:
    static constexpr int unit = 2; // pixels per dialog unit, across and down

    Dialog(WindowSystem& system, Window* owner, const DialogTemplate& dialog);

    // Ends the modal run with that result; the dialog leaves the screen at once.
    void end_dialog(int result);
    int result() const { return m_result; }

    Color background() const override;
    // The first push button.
    PushButton* initial_focus() const override;

  protected:
    void on_paint(Canvas& canvas) override;
    // Every push button ends the dialog with its id.
    bool on_button(int id) override;
    // Return presses the focused push button, else OK; Escape is Cancel.
    bool on_key(Key key, char character) override;
    void on_close() override;

  private:
    std::vector<DialogItemTemplate> m_drawn_items; // all but the push buttons
    int m_result = ButtonCancel;
};

} // namespace platform
