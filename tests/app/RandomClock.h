#pragma once

#include "analyses/TRandomWindow.h"
#include "platform/window/WindowSystem.h"
#include "shell/CommandNumbers.h"
#include "shell/RandomSet.h"
#include "shell/TAnalyzerApp.h"

#include <memory>

// The script harness fixes the clock at 12:00:00.00 for the set drawn at start.
inline constexpr TimeOfDaySeed StartSeed = 12 * 60 * 60 * 100;
// 2.64 seconds later the generator draws 20 35 17 2 10: one digit alone, two with a 0 at the units place,
// and 35.
inline constexpr platform::TimeOfDay LaterTime{12, 0, 2, 64};
inline constexpr TimeOfDaySeed LaterSeed = StartSeed + 264;

// The random numbers window, opened when the clock has moved on to LaterTime, so that "Generate" draws
// another set than the one of the start.
inline void RegisterRandomLater(TAnalyzerApp& app) {
    app.RegisterAnalysisWindow(id_Random, [](TAnalyzerApp& owner, TAnalyzerWindow& parent) {
        owner.System().presenter().set_fixed_time(LaterTime);
        return std::make_unique<TRandomWindow>(owner, parent);
    });
}
