#pragma once

#include "shell/TAnalyzerWindow.h"

// Picks on a calendar the first draw of the trend graph; opens on the first draw of all.
class TArchiveDateWindow : public TAnalyzerWindow {
  public:
    TArchiveDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void RedrawCalendar() override;
};
