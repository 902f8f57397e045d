#pragma once

#include "data/Draw.h"
#include "dated/DateWindowParts.h"
#include "shell/TAnalyzerWindow.h"

#include <span>
#include <string>

// The base of the three date selection windows: the calendar of SelectedDraw with its numbers, over the
// window's frame and prompt, and above its step buttons and the button of its view. The keys step as the
// buttons and the Go Back and Go Forward menus do, where the window has them: Left and Right one draw, Up
// and Down eight, Page Up and Page Down a hundred, Home and End to the first and the last draw.
class TDateWindow : public TAnalyzerWindow {
  protected:
    TDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent, std::string title, WindowStateValue windowState,
                const char* menuName, std::span<const ButtonPlace> buttons, DatePrompt prompt);

    void on_paint(platform::Canvas& canvas) override;
    bool on_key(platform::Key key, char character) override;
    void RedrawCalendar() override;

    // The numbers shown beside the calendar: by default those of the archive's draw SelectedDraw.
    virtual const Draw& SelectedNumbers() const;

  private:
    DatePrompt m_prompt;
};
