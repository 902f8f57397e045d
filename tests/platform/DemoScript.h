#pragma once

#include "DemoRun.h"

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
