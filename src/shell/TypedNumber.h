#pragma once

#include <optional>

// A number 1..35 typed on the keyboard, as the windows that pick numbers take it: one or two digits, ended
// by Enter or by a pause in the typing. A first digit 4 to 9 is a number at once, since no number of two
// digits starts with it; after 0, 1, 2 or 3 a second digit may follow, which ends the number. Two digits
// that make no number 1..35 (36, 00) are dropped.
class TypedNumber {
  public:
    // How long a digit waits for a second one before a pause ends the number, in milliseconds.
    static constexpr int PauseMilliseconds = 1000;

    // A digit 0..9 typed: the number it completes, if any.
    std::optional<int> Digit(int digit);
    // Enter, or a pause: the number typed so far, if any; typing starts afresh.
    std::optional<int> End();
    // A first digit waits for a second one, for Enter or for a pause.
    bool Waits() const { return m_first.has_value(); }

  private:
    std::optional<int> m_first;
};
