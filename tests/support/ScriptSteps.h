#pragma once

#include "platform/window/Dialog.h"
#include "shell/CommandNumbers.h"

#include <initializer_list>
#include <string>

// Steps of a headless script of the program, the buttons and commands named by its constants (for the tests
// that link the shell library).

// A click on the push button of that id in the front window, or in the open dialog (platform::ButtonOk).
inline std::string Button(int id) {
    return "button " + std::to_string(id) + "\n";
}

// A menu command of the front window, e.g. Menu(cm_Number1 + 24) for number 25.
inline std::string Menu(int command) {
    return "menu " + std::to_string(command) + "\n";
}

inline std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

// A key pressed and released: a letter or digit, or a key name such as "Escape".
inline std::string Key(const std::string& name) {
    return "key " + name + "\n";
}

// A click on number n of the Chance windows' grid: five columns of seven from (14, 34), 36 pixels a cell, the
// numbers running down the columns.
inline std::string GridPick(int n) {
    return Click(14 + 36 * ((n - 1) / 7) + 16, 34 + 36 * ((n - 1) % 7) + 16);
}

inline std::string GridPicks(std::initializer_list<int> numbers) {
    std::string steps;
    for (int n : numbers)
        steps += GridPick(n);
    return steps;
}

inline std::string Times(int count, const std::string& step) {
    std::string steps;
    for (int k = 0; k < count; ++k)
        steps += step;
    return steps;
}

// Every window of the program is 640 x 480 at (0, 0) with a menu: its client area starts here on the screen.
inline constexpr int ClientLeft = 1;
inline constexpr int ClientTop = 39;

// A click at a point of the screen, which reaches whatever window shows there, also one behind a dialog,
// where `Click` and `Button` aim at the window in front.
inline std::string ClickOnScreen(int x, int y) {
    return "drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
           std::to_string(y) + "\n";
}
