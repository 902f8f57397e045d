#pragma once

#include "commands/CommandLine.h"

// --backtest [--json]: the six pickers tested on the history in use, on standard output; returns the exit
// status.
int RunBacktest(const CommandLine& options);
