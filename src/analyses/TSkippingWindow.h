#pragma once

#include "shell/TAnalyzerWindow.h"

// How many draws the tested number habitually skips between two drawings, as a 10 x 10 table of skip
// lengths 0 to 99. A new number or span redraws the counts in place; the grid stays.
class TSkippingWindow : public TAnalyzerWindow {
  public:
    TSkippingWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void RedrawSkipping() override;
};
