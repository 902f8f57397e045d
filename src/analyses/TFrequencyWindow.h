#pragma once

#include "shell/TAnalyzerWindow.h"

// How often each number was drawn in the last 208, 104, 52, 26 or 13 draws, as a bar chart; the buttons
// along the bottom choose the number of draws.
class TFrequencyWindow : public TAnalyzerWindow {
  public:
    TFrequencyWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
