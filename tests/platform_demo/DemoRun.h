#pragma once

#include "platform/present/Presenter.h"

#include <filesystem>
#include <istream>
#include <ostream>

// The platform demo's runs, for the program and its tests alike: the demo window until it closes.
int run_demo(platform::Presenter& presenter);
// Headless under a script: the state lines go to out, a failing line's reason to errors; relative shot
// files are taken from directory (empty: the current directory).
int run_demo(std::istream& script, std::ostream& out, std::ostream& errors,
             const std::filesystem::path& directory = {});
