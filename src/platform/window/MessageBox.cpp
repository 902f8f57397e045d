/*
 * Builds a dialog around a text and runs it modally, returning what run_modal gives back. The text
 * is wrapped and measured in pixels, then converted to dialog units, in which the template is laid
 * out from top to bottom: margin, text, margin, button row, margin. The finished dialog is centred
 * on the screen before it runs.
 */
#include "platform/window/MessageBox.h"

#include "platform/window/Dialog.h"
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace {

constexpr int max_text_width = 400; // pixels
constexpr int margin = 10;          // dialog units, around the text and the buttons
constexpr int button_width = 40, button_height = 14, button_gap = 8;

int units(int pixels) {
    // Rounds up, so that the converted size is not smaller than the pixels it must hold; with a
    // unit of 2, 7 pixels would give 4.
    return (pixels + Dialog::unit - 1) / Dialog::unit;
}

} // namespace

int message_box(WindowSystem& system, Window* owner, std::string_view text, std::string_view caption,
                MessageBoxButtons buttons) {
    const Font& font = Font::system();
    int text_width = 0;
    const std::vector<std::string_view> lines = font.wrap(text, max_text_width);
    for (const std::string_view line : lines)
        text_width = std::max(text_width, font.text_width(line));
    const int text_height = static_cast<int>(lines.size()) * units(font.line_height());

    std::vector<std::pair<int, const char*>> labels = {{ButtonOk, "OK"}};
    if (buttons == MessageBoxButtons::YesNo)
        labels = {{ButtonYes, "Yes"}, {ButtonNo, "No"}};
    // The gap after the last button is taken off again: two buttons need 2 * 48 - 8 = 88 units,
    // one needs 40.
    const int row_width = static_cast<int>(labels.size()) * (button_width + button_gap) - button_gap;

    DialogTemplate dialog;
    dialog.caption = caption;
    // The widest of text, button row and caption decides, so a long caption widens the box even
    // above a short text.
    dialog.width =
        std::max({units(text_width), row_width, units(font.text_width(caption)) + margin}) + 2 * margin;
    dialog.items.push_back(
        {DialogItemKind::StaticText, -1, std::string(text), margin, margin, units(text_width), text_height});
    const int button_y = margin + text_height + margin;
    int button_x = (dialog.width - row_width) / 2;
    for (const auto& [id, label] : labels) {
        dialog.items.push_back(
            {DialogItemKind::PushButton, id, label, button_x, button_y, button_width, button_height});
        button_x += button_width + button_gap;
    }
    dialog.height = button_y + button_height + margin;

    auto box = std::make_unique<Dialog>(system, owner, dialog);
    const Rect frame = box->frame();
    // The dialog has already worked out its size in pixels; only its position changes here.
    box->set_frame(Rect::from_size((WindowSystem::screen_width - frame.width()) / 2,
                                   (WindowSystem::screen_height - frame.height()) / 2, frame.width(),
                                   frame.height()));
    return system.run_modal(std::move(box));
}

} // namespace platform
