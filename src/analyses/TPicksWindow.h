#pragma once

#include "shell/TAnalyzerWindow.h"

// Picks Against Chance: the six pickers of `--backtest`, each tested on every draw from the 209th on with
// the draws before it alone, their matches per draw against chance and each one's p.
class TPicksWindow : public TAnalyzerWindow {
  public:
    TPicksWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
