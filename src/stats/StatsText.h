#pragma once

#include "stats/StatsReport.h"

#include <string>

// The report for a person at a terminal, in lines of at most ReportTextWidth: a table per section, each
// with a sentence on what it means. `historyName` says which history it is about, e.g. "the built-in
// history".
std::string StatsText(const StatsReport& report, const std::string& historyName);
