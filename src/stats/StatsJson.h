#pragma once

#include "stats/StatsReport.h"

#include <string>

// The report as one JSON object on one line, keys in a fixed order, reals at full double precision.
std::string StatsJson(const StatsReport& report);
