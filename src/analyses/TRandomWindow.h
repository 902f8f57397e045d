#pragma once

#include "shell/TAnalyzerWindow.h"

// The five numbers of the current random set, in ascending order, as large dot-matrix digits in five
// coloured boxes; "Generate New Random Numbers" draws a new set.
class TRandomWindow : public TAnalyzerWindow {
  public:
    TRandomWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
};
