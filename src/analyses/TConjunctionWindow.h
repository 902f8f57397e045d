#pragma once

#include "shell/TAnalyzerWindow.h"

// How often each other number was drawn together with the tested number in the last 208, 104, 52, 26 or
// 13 draws. A left click on a number's label or bar column makes it the tested number.
class TConjunctionWindow : public TAnalyzerWindow {
  public:
    TConjunctionWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    void on_left_button_down(int x, int y) override;
};
