#pragma once

#include "data/HistorySource.h"

#include <nlohmann/json.hpp>

#include <string>

// Where the draws of a report come from, for its JSON: {"kind": "builtin" | "file" | "simulated", "file":
// the history file or null, "seed": the seed of the simulated draws or null}.
nlohmann::ordered_json SourceJson(const HistorySource& source);

// A report as one line of JSON: "source" first, then the report's own keys in their order.
std::string JsonReport(const HistorySource& source, const nlohmann::ordered_json& figures);

// Writes a report to standard output; the exit status: 2, with the reason on standard error, when it did not
// reach its reader (a full disk, a closed pipe), which is no success.
int WriteReport(const std::string& text);
