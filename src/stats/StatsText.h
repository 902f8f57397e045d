#pragma once

#include "stats/StatsReport.h"
#include "stats/TextLayout.h"

#include <string>

// The report for a person at a terminal: a table per section, each with a sentence on what it means.
// `historyName` says which history it is about, e.g. "the history file draws.csv"; `historyNote`, when not
// empty, follows the opening line.
std::string StatsText(const StatsReport& report, const std::string& historyName,
                      const std::string& historyNote = "");
