#pragma once

#include "commands/CommandLine.h"

// --check A,B,C,D,E [--json]: how the ticket would have matched the history in use, on standard output;
// returns the exit status.
int RunCheck(const CommandLine& options);
