#pragma once

#include "shell/TAnalyzerWindow.h"

// The last 208 draws as a grid, one column per draw and one row per number, with a mark wherever a draw
// holds the number. The marks of the indicated number, TestedNumber, are yellow; a click on a row makes its
// number the indicated one and redraws the marks.
class TPatternsWindow : public TAnalyzerWindow {
  public:
    TPatternsWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void on_left_button_down(int x, int y) override;
    void RedrawPatterns() override;
};
