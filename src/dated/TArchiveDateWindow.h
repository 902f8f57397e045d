#pragma once

#include "dated/TDateWindow.h"

// Picks on a calendar the first draw of the trend graph; opens on the first draw of all.
class TArchiveDateWindow : public TDateWindow {
  public:
    TArchiveDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);
};
