#pragma once

#include "dated/ArchiveCounts.h"
#include "shell/TAnalyzerWindow.h"

// How often each number was drawn from the first draw up to the draw chosen in the chart date window, as
// a bar chart whose scale puts the least drawn number on the base line and the most drawn one at the top.
class TFrequencyChartWindow : public TAnalyzerWindow {
  public:
    TFrequencyChartWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;

  private:
    // The counts walk the whole history up to the chosen draw, so they are made once for that draw rather
    // than at every paint; while the chart is open neither the history nor the chosen draw can change.
    const ArchiveCountTable& CountsUpTo(int selectedDraw);

    ArchiveCountTable m_counts{};
    int m_countedDraw = -1;
};
