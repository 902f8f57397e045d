#pragma once

#include "commands/CommandLine.h"
#include "data/DrawHistory.h"
#include "data/HistorySource.h"

#include <optional>
#include <string>

// The history a report or an export describes: the history file when it exists, the built-in history when
// it does not, and with --simulate fair draws on the same dates. A faulty history file is no history to
// describe: its "FILE:LINE: reason" goes to standard error and there is none, for the command to end with
// status 2.
std::optional<HistorySource> LoadReportHistory(DrawHistory& history, const CommandLine& options);

// Which history a report describes, as words that fit "What chance alone would show in ...": "the built-in
// history (reconstructed, not the real results)", "the history file FILE", "the simulated history (fair
// draws, seed 7)".
std::string HistoryDescription(const HistorySource& source);

// For the built-in history, a sentence on how to bring in the real draws instead; empty for the others.
std::string HistoryNote(const HistorySource& source);
