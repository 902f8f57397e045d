#include "dated/TDateWindow.h"

#include "data/DrawHistory.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/SharedSelections.h"

#include <algorithm>

namespace {

// What a step key does: press a step button, or choose a menu item (0 for neither).
struct StepKey {
    platform::Key key;
    int button;
    int item;
};

constexpr StepKey StepKeys[] = {
    {platform::Key::Left, id_BackOne, 0},   {platform::Key::Right, id_AheadOne, 0},
    {platform::Key::Up, id_BackEight, 0},   {platform::Key::Down, id_AheadEight, 0},
    {platform::Key::Home, id_FirstDraw, 0}, {platform::Key::End, id_LastDraw, 0},
    {platform::Key::PageUp, 0, cm_Back100}, {platform::Key::PageDown, 0, cm_Forward100},
};

} // namespace

TDateWindow::TDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, std::string title,
                         WindowStateValue windowState, const char* menuName,
                         std::span<const ButtonPlace> buttons, DatePrompt prompt)
    : TAnalyzerWindow(app, parent, std::move(title), windowState, menuName, buttons), m_prompt(prompt) {}

void TDateWindow::on_paint(platform::Canvas& canvas) {
    DrawDateFrame(canvas, m_prompt);
    PaintCalendar(canvas, Selections().SelectedDraw, SelectedNumbers());
}

// A key for a button or a menu item that the window lacks, or that is grayed, does nothing; so do they all
// while the view or a dialog stands in front.
bool TDateWindow::on_key(platform::Key key, char character) {
    const auto step = std::ranges::find(StepKeys, key, &StepKey::key);
    if (step == std::end(StepKeys) || system().front_window() != this)
        return TAnalyzerWindow::on_key(key, character);
    if (step->button != 0 && button(step->button))
        on_button(step->button);
    if (step->item != 0 && !menu()->path_to(step->item).empty() && menu()->is_enabled(step->item))
        on_command(step->item);
    return true;
}

void TDateWindow::RedrawCalendar() {
    invalidate(CalendarArea, platform::Erase::No);
}

const Draw& TDateWindow::SelectedNumbers() const {
    return History().ArchiveDraw(Selections().SelectedDraw);
}
