#pragma once

#include "platform/DialogTemplate.h"
#include "platform/window/Window.h"

#include <string>

// The window of platform_demo: a small application on the platform alone, with a menu (a nested pop-up,
// a grayed item, Help at the right end), push buttons, a dialog, message boxes, an owned window and a key of
// its own (C counts), so that the window system can be driven by a script in both faces. It knows nothing of
// the product.
class DemoWindow : public platform::Window {
  public:
    enum Command {
        cm_Dialog = 201,
        cm_Message = 202,
        cm_Question = 203,
        cm_Grayed = 204,
        cm_ToggleGrayed = 205,
        cm_Count = 206,
        cm_About = 301,
    };
    enum ButtonId {
        id_Count = 101,
        id_Dialog = 102,
        id_Second = 103,
        id_Exit = 104,
    };

    explicit DemoWindow(platform::WindowSystem& system);

    int count() const { return m_count; }
    int last_answer() const { return m_answer; }
    // One JSON line: the front window's title, the open dialog's caption, the count and the last answer.
    std::string state_json() const;

    static const platform::DialogTemplate& demo_dialog();

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void on_left_button_down(int x, int y) override;
    bool on_command(int command) override;
    bool on_button(int id) override;
    bool on_key(platform::Key key, char character) override;

  private:
    void draw_count();

    int m_count = 0;
    int m_answer = 0;
    platform::Point m_click{-1, -1};
};
