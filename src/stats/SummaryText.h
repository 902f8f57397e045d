#pragma once

#include "stats/StatsReport.h"

#include <string>

// The report's opening section for a player: how many of its tests find something outside what fair draws
// give, how many chance alone finds, and what, if anything, lies outside what fair draws give even then.
std::string SummaryText(const StatsReport& report);
