#pragma once

#include "shell/TAnalyzerWindow.h"

// The frequency and regression chart of the tested number: its drawings among the last 208 draws, and for
// each of the windows of the last 208, 104, 52, 26 and 13 draws the fitted line with its correlation,
// regression factor and frequency. The buttons and the "Number to Test" menu choose the number.
class TRegressionWindow : public TAnalyzerWindow {
  public:
    TRegressionWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
