/*
 * Implements the demo window, its menus, its dialog template and a second window that it owns.
 * Menu items, buttons and the C key that count all end in on_command, which raises m_count and
 * redraws the number at once. The question box stores its result in m_answer, and a left press
 * stores its place in m_click for the next paint. state_json reports the count and the answer
 * together with the front window and open dialog, so a script can check what its input did.
 */
#include "platform_demo/DemoWindow.h"

#include "platform/CanvasStateSaver.h"
#include "platform/window/Dialog.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowSystem.h"

#include <memory>

using namespace platform;

namespace {

constexpr Color red{255, 0, 0};
constexpr Color dark_blue{0, 0, 127};
constexpr Color light_grey{192, 192, 192};

const MenuTemplate& demo_menu() {
    // Entries that only open a pop-up carry command 0, a value no Command uses. The closing flag
    // is true for Help alone, the item at the right end.
    static const MenuTemplate menu{
        "demo",
        {
            {"Actions",
             0,
             {
                 {"Open Dialog", DemoWindow::cm_Dialog, {}, false},
                 {"Message Box", DemoWindow::cm_Message, {}, false},
                 {"Question", DemoWindow::cm_Question, {}, false},
                 {"More",
                  0,
                  {
                      {"Grayed Item", DemoWindow::cm_Grayed, {}, false},
                      {"Toggle Grayed", DemoWindow::cm_ToggleGrayed, {}, false},
                      {"Count Up", DemoWindow::cm_Count, {}, false},
                  },
                  false},
             },
             false},
            {"Help", 0, {{"About the Demo", DemoWindow::cm_About, {}, false}}, true},
        }};
    return menu;
}

// SecondWindow has no on_command of its own; the code that answers cm_About is in DemoWindow.
const MenuTemplate& second_menu() {
    static const MenuTemplate menu{
        "second", {{"Help", 0, {{"About the Demo", DemoWindow::cm_About, {}, false}}, true}}};
    return menu;
}

// An owned window without system menu that covers its owner, as the product's analysis windows do.
class SecondWindow : public Window {
  public:
    explicit SecondWindow(DemoWindow& owner) : Window(owner.system(), &owner, "Second Window") {
        // The ids are borrowed from DemoWindow, but these clicks are answered by this class's
        // on_button, where Exit closes this window and not the owner.
        add_button(DemoWindow::id_Count, "Count", Rect::from_size(20, 390, 120, 40));
        add_button(DemoWindow::id_Exit, "Exit", Rect::from_size(500, 390, 120, 40));
        set_menu(second_menu());
    }

  protected:
    void on_paint(Canvas& canvas) override {
        canvas.select_pen({PenStyle::Solid, 3, red});
        canvas.select_brush({light_grey});
        canvas.rectangle(10, 10, 628, 380);
        canvas.set_background_color(light_grey);
        canvas.set_text_color(dark_blue);
        canvas.text_out(30, 30, "An owned window in front of its owner.");
    }

    // Any id but id_Exit counts, which fits as long as Count is the only other button.
    bool on_button(int id) override {
        if (id == DemoWindow::id_Exit) {
            close();
            return true;
        }
        // Counting is the owner's business: the command travels up from the focus.
        system().send_command(*parent(), DemoWindow::cm_Count);
        return true;
    }
};

// Escapes just quotes and backslashes, so A"B becomes "A\"B" with its outer quotes. Text with
// control characters, such as a line break, would not give valid JSON.
std::string json_string(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace

DemoWindow::DemoWindow(WindowSystem& system) : Window(system, nullptr, "Platform Demo") {
    add_button(id_Count, "Count", Rect::from_size(20, 380, 130, 40));
    add_button(id_Dialog, "Dialog", Rect::from_size(170, 380, 130, 40));
    add_button(id_Second, "Second Window", Rect::from_size(320, 380, 160, 40));
    add_button(id_Exit, "Exit", Rect::from_size(500, 380, 118, 40));
    set_style(WindowStyle::Caption | WindowStyle::SystemMenu | WindowStyle::MinimizeBox);
    set_menu(demo_menu());
    // Has to follow set_menu, since it changes the menu set there. The item stays grayed until
    // cm_ToggleGrayed.
    menu()->set_enabled(cm_Grayed, false);
}

const DialogTemplate& DemoWindow::demo_dialog() {
    // The items that are not buttons share the id -1; OK has the id 1.
    static const DialogTemplate dialog{
        "DEMO",
        "Demo Dialog",
        60,
        20,
        180,
        80,
        {
            {DialogItemKind::StaticText, -1,
             "A static text that wraps inside its rectangle, word by word, as the dialogs of that system do.",
             6, 4, 168, 27},
            {DialogItemKind::CenteredText, -1, "Centred text", 6, 34, 168, 9},
            {DialogItemKind::BlackFrame, -1, "", 4, 2, 172, 50},
            {DialogItemKind::PushButton, 1, "OK", 70, 58, 40, 18},
        }};
    return dialog;
}

// A missing front window or dialog is written as a bare null, not as a quoted string. After one
// count with no dialog open the line is {"front":"Platform
// Demo","dialog":null,"count":1,"answer":0}.
std::string DemoWindow::state_json() const {
    const Window* front = system().front_window();
    const Dialog* dialog = system().open_dialog();
    return "{\"front\":" + (front ? json_string(front->title()) : std::string("null")) +
           ",\"dialog\":" + (dialog ? json_string(dialog->title()) : std::string("null")) +
           ",\"count\":" + std::to_string(m_count) + ",\"answer\":" + std::to_string(m_answer) + "}";
}

void DemoWindow::on_paint(Canvas& canvas) {
    canvas.select_pen({PenStyle::Solid, 3, red});
    canvas.select_brush({light_grey});
    // The filled panel comes first, because everything drawn after it lies on top.
    canvas.rectangle(1, 1, 637, 370);
    canvas.select_pen({PenStyle::Dotted, 1, dark_blue});
    canvas.move_to(20, 200);
    canvas.line_to(618, 200);
    canvas.set_background_color(light_grey);
    canvas.set_text_color(dark_blue);
    canvas.text_out(20, 20, "A window, its menu, buttons and a dialog, drawn by the platform layer.");
    // m_click starts at -1,-1, so no cross is drawn before the first press. For a press at 100,50
    // the arms run from 95 to 106 across and from 45 to 56 down.
    if (m_click.y >= 0) {
        canvas.select_pen({PenStyle::Solid, 1, red});
        canvas.move_to(m_click.x - 5, m_click.y);
        canvas.line_to(m_click.x + 6, m_click.y);
        canvas.move_to(m_click.x, m_click.y - 5);
        canvas.line_to(m_click.x, m_click.y + 6);
    }
    draw_count();
}

// Drawn at once on a canvas of its own after a count, and by every paint.
void DemoWindow::draw_count() {
    // A separate canvas lets on_command call this outside a paint, and keeps the colours set here
    // off the canvas of on_paint.
    Canvas canvas = this->canvas();
    canvas.set_background_color(light_grey);
    canvas.set_text_color(red);
    // Nothing is erased beforehand: the text, its light grey background and the trailing spaces go
    // over the earlier count.
    const std::string text = "Count: " + std::to_string(m_count) + "   ";
    canvas.text_out(20, 60, text);
}

void DemoWindow::on_left_button_down(int x, int y) {
    m_click = {x, y};
    // No erasing is needed for the panel, since on_paint fills it again and so covers an earlier
    // cross there.
    invalidate(Erase::No);
}

bool DemoWindow::on_command(int command) {
    switch (command) {
    case cm_Dialog:
        system().run_modal(std::make_unique<Dialog>(system(), this, demo_dialog()));
        return true;
    case cm_Message:
        message_box(system(), this, "A message box with one line of text.", "Message");
        return true;
    case cm_Question:
        // The assignment happens once the box has returned, so state_json still gives the previous
        // answer while the question is open.
        m_answer = message_box(system(), this,
                               "Answer yes or no: does the question box wrap a longer text over "
                               "two lines or more, as it should?",
                               "Question", MessageBoxButtons::YesNo);
        return true;
    case cm_ToggleGrayed:
        // The first toggle enables the item, as the constructor disabled it.
        menu()->set_enabled(cm_Grayed, !menu()->is_enabled(cm_Grayed));
        return true;
    // The grayed item counts as well, so a script can see from the count whether choosing it had
    // an effect.
    case cm_Grayed:
    case cm_Count:
        ++m_count;
        draw_count();
        return true;
    case cm_About:
        message_box(system(), this, "Platform Demo: the window system alone.", "About");
        return true;
    default:
        return false;
    }
}

bool DemoWindow::on_button(int id) {
    switch (id) {
    case id_Count:
        system().send_command(*this, cm_Count);
        return true;
    case id_Dialog:
        // Posted, not sent: the command waits in the queue, and the modal dialog starts after this
        // handler has returned.
        system().post_command(*this, cm_Dialog);
        return true;
    case id_Second:
        // Each click creates another SecondWindow, owned by the window system, with this window as
        // its owner in the window order.
        system().show(std::make_unique<SecondWindow>(*this));
        return true;
    case id_Exit:
        close();
        return true;
    default:
        return false;
    }
}

// C counts as the Count button does, but not while a dialog of the window is open: the key was meant for
// the dialog.
bool DemoWindow::on_key(Key key, char character) {
    // Only the capital C counts; a small c is left unhandled like every other key.
    if (key != Key::Character || character != 'C' || !is_enabled())
        return false;
    // The result can be ignored, because on_command returns true for cm_Count.
    on_command(cm_Count);
    return true;
}
