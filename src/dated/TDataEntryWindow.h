#pragma once

#include "dated/EntryGrid.h"
#include "shell/TAnalyzerWindow.h"

// The view over the entry date window where the five numbers of the selected draw are entered (the next
// draw) or corrected (one of the last 208). A left click on the grid selects or deselects a number; the
// selected numbers are framed in red and shown in ascending order in the five slots above the grid.
// "Save New Data and Exit" stores a complete entry in the history and its file; "Exit without Saving"
// drops it.
class TDataEntryWindow : public TAnalyzerWindow {
  public:
    TDataEntryWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    bool on_button(int id) override;
    void on_left_button_down(int x, int y) override;
    // Typing a number toggles it as a click on it does.
    bool TakesTypedNumbers() const override { return true; }
    void NumberTyped(int number) override;
    // Redraws the slots, the selection frames and the validity message.
    void ToggleEntryNumber() override;

  private:
    // Selects or deselects a number 1..35, 0 for none, and redraws what the toggle changed.
    void ToggleNumber(int number);
    void SaveData();

    EntrySlots EntryNumbers;
};
