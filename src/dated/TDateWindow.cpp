#include "dated/TDateWindow.h"

#include "data/DrawHistory.h"
#include "shell/SharedSelections.h"

TDateWindow::TDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, std::string title,
                         WindowStateValue windowState, const char* menuName,
                         std::span<const ButtonPlace> buttons, DatePrompt prompt)
    : TAnalyzerWindow(app, parent, std::move(title), windowState, menuName, buttons), m_prompt(prompt) {}

void TDateWindow::on_paint(platform::Canvas& canvas) {
    DrawDateFrame(canvas, m_prompt);
    PaintCalendar(canvas, Selections().SelectedDraw, SelectedNumbers());
}

void TDateWindow::RedrawCalendar() {
    invalidate(CalendarArea, platform::Erase::No);
}

const Draw& TDateWindow::SelectedNumbers() const {
    return History().ArchiveDraw(Selections().SelectedDraw);
}
