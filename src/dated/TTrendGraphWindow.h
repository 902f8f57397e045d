#pragma once

#include "shell/TAnalyzerWindow.h"

// The trend of the tested number over at most 600 draws from the draw chosen in the archive date window:
// a line that falls a little for every draw without the number and rises more for every draw with it.
class TTrendGraphWindow : public TAnalyzerWindow {
  public:
    TTrendGraphWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
