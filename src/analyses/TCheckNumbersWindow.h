#pragma once

#include "shell/TAnalyzerWindow.h"

// How five numbers of the user's choice would have matched every draw: the 35 numbers to choose from (a
// click, or the number typed and Enter, chooses one or takes it back; at most five), starting with the
// random generator's set, and once five are chosen every figure of `--check` for them. The chosen numbers
// are the application's ChosenTicket while the window is open.
class TCheckNumbersWindow : public TAnalyzerWindow {
  public:
    TCheckNumbersWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    bool on_button(int id) override;
    void on_left_button_down(int x, int y) override;
    bool TakesTypedNumbers() const override { return true; }
    void NumberTyped(int number) override;
    void on_destroy() override;

  private:
    void ToggleNumber(int number);
};
