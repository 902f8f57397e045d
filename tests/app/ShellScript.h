#pragma once

#include "data/DrawHistory.h"
#include "shell/SharedSelections.h"
#include "shell/TAnalyzerApp.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What a `state` line of a script saw.
struct StateProbe {
    SharedSelections selections;
    std::string front;
    std::optional<std::string> dialog;
    bool mainMenuEnabled = false;   // About, the Chance pop-up's items and the main window's help items
    bool chanceBandChecked = false; // the Chance pop-up's Chance Band item
    // The help item of the date window in front or under its view; none when no date window is open.
    std::optional<bool> dateHelpEnabled;
    std::string json;
};

struct ScriptOutcome {
    int status = -1;
    std::string errors; // standard error of the run
    std::vector<StateProbe> states;
    DrawHistory history; // the run's history when it ended
};

// Runs a script on a fresh application with every window of the program, headless, on the history file given
// (by default one that does not exist, so the built-in history). `prepare` may register further windows
// before the main window is created. A bad history file is reported as `faultReport` says.
ScriptOutcome
RunShellScript(const std::string& script, const std::function<void(TAnalyzerApp&)>& prepare = {},
               const std::filesystem::path& historyFile = "/nonexistent/pelk-analyzer/draws.csv",
               FaultReport faultReport = FaultReport::StandardError);
