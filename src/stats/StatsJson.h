#pragma once

#include "stats/StatsReport.h"

#include <nlohmann/json.hpp>

// The report as one JSON object, keys in a fixed order, reals at full double precision.
nlohmann::ordered_json StatsJson(const StatsReport& report);
