#pragma once

#include "shell/TAnalyzerWindow.h"
#include "shell/WheelChoice.h"

// Tickets over a pool of the user's numbers that keep a promise, T if M: the 35 numbers to pick the pool
// from (a click, or the number typed and Enter, picks one or takes it back; 6 to 20 make a wheel), a button
// for each guarantee from 2 if 2 to 4 if 5 (grayed while the pool is smaller than its M), Make Wheel, and
// the wheel's figures and tickets, a page at a time. What the window works on is the application's
// WheelNumbers while the window is open.
class TWheelNumbersWindow : public TAnalyzerWindow {
  public:
    TWheelNumbersWindow(TAnalyzerApp& app, TAnalyzerWindow& parent);

  protected:
    void on_paint(platform::Canvas& canvas) override;
    bool on_button(int id) override;
    void on_left_button_down(int x, int y) override;
    // Typing a number picks it or takes it back; Page Up and Page Down turn the pages of tickets.
    bool on_key(platform::Key key, char character) override;
    bool TakesTypedNumbers() const override { return true; }
    void NumberTyped(int number) override;
    void on_destroy() override;

  private:
    WheelChoice& Choice() const;
    void TogglePoolNumber(int number);
    void ChooseGuarantee(WheelGuarantee guarantee);
    void MakeTheWheel();
    void TurnPage(int pages);
    // Grays the buttons that can do nothing now, then repaints.
    void Update();
};
