#pragma once

#include "shell/TAnalyzerWindow.h"

// Picks on a calendar the last draw the frequency chart counts; opens on the last stored draw.
class TChartDateWindow : public TAnalyzerWindow {
  public:
    TChartDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void RedrawCalendar() override;
};
