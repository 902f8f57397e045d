#pragma once

#include "dated/TDateWindow.h"

// Picks on a calendar the last draw the frequency chart counts; opens on the last stored draw.
class TChartDateWindow : public TDateWindow {
  public:
    TChartDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);
};
