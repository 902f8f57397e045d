#pragma once

#include "shell/TAnalyzerWindow.h"

// Picks on a calendar one of the last 208 draws, or the next draw, whose numbers are to be entered; opens
// on the latest stored draw.
class TEntryDateWindow : public TAnalyzerWindow {
  public:
    TEntryDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void RedrawCalendar() override;
};
