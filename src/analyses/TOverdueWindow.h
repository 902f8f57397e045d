#pragma once

#include "shell/TAnalyzerWindow.h"

// The 'OVERDUE' chart: a bar per number, from 0 for the number drawn most in the recent draws to about 10
// for the coldest. It has no selections; every paint recomputes the ratings.
class TOverdueWindow : public TAnalyzerWindow {
  public:
    TOverdueWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
