#pragma once

#include "platform/window/Dialog.h"
#include "platform_demo/DemoRun.h"
#include "platform_demo/DemoWindow.h"

#include <filesystem>
#include <sstream>
#include <string>

// Runs the demo window headless under a script, in this process, as platform_demo --headless does.
struct DemoOutcome {
    int status = -1;
    std::string out; // the state lines
    std::string errors;
};

inline DemoOutcome run_demo_script(const std::string& script, const std::filesystem::path& directory = {}) {
    std::istringstream input(script);
    std::ostringstream out, errors;
    DemoOutcome outcome;
    outcome.status = run_demo(input, out, errors, directory);
    outcome.out = out.str();
    outcome.errors = errors.str();
    return outcome;
}

// Script lines naming the demo's push buttons and menu commands by their constants.
inline std::string button_line(int id) {
    return "button " + std::to_string(id) + "\n";
}

inline std::string menu_line(int command) {
    return "menu " + std::to_string(command) + "\n";
}
