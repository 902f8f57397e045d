#pragma once

#include "commands/CommandLine.h"
#include "data/HistorySource.h"

#include <string>

// What the report commands share: the history they report on, its name in the text, and the printing.

// Loads the history of the run as the command line says; a bad history file is named on standard error.
HistorySource LoadReportHistory(const CommandLine& options, DrawHistory& history);

// "the built-in history", "the history file" or "fair simulated draws (seed 7)".
std::string HistoryName(const HistorySource& source);

// Prints the report on standard output and returns the exit status: a report that did not reach its reader
// (a full disk, a closed pipe) is no success.
int PrintReport(const std::string& text);
