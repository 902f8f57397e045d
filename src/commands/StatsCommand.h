#pragma once

#include "commands/CommandLine.h"

// --stats [--json]: the report on the history in use, on standard output; returns the exit status.
int RunStats(const CommandLine& options);
