#pragma once

#include "DemoWindow.h"
#include "HeadlessPresenter.h"
#include "ScriptRunner.h"
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

// Runs the demo window headless under a script, in this process, as platform_demo --headless does.
struct DemoOutcome {
    int status = -1;
    std::string out; // the state lines
    std::string errors;
};

inline DemoOutcome run_demo_script(const std::string& script, const std::filesystem::path& directory = {}) {
    platform::HeadlessPresenter presenter;
    platform::WindowSystem system(presenter);
    std::istringstream input(script);
    DemoWindow* window = nullptr;
    platform::ScriptRunner runner(
        system, presenter, input, [&window] { return window->state_json(); }, directory);
    window = &system.show(std::make_unique<DemoWindow>(system));
    DemoOutcome outcome;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    outcome.status = system.run(*window);
    outcome.out = testing::internal::GetCapturedStdout();
    outcome.errors = testing::internal::GetCapturedStderr();
    return outcome;
}
