#pragma once

#include "dated/TDateWindow.h"

// Picks on a calendar one of the last 208 draws, or the next draw, whose numbers are to be entered; opens
// on the latest stored draw.
class TEntryDateWindow : public TDateWindow {
  public:
    TEntryDateWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    // The numbers come from the recent draws, where the next draw, not yet entered, has five zeros.
    const Draw& SelectedNumbers() const override;
};
