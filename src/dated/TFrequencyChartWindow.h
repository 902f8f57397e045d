#pragma once

#include "TAnalyzerWindow.h"

// How often each number was drawn from the first draw up to the draw chosen in the chart date window, as
// a bar chart whose scale puts the least drawn number on the base line and the most drawn one at the top.
class TFrequencyChartWindow : public TAnalyzerWindow {
  public:
    TFrequencyChartWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
