#pragma once

#include "CommandNumbers.h"
#include "Dialog.h"

#include <string>

// Steps of a headless script, the buttons and commands named by the program's constants.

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

inline std::string Times(int count, const std::string& step) {
    std::string steps;
    for (int k = 0; k < count; ++k)
        steps += step;
    return steps;
}
