#pragma once

#include "commands/CommandLine.h"

// --wheel POOL --guarantee TifM [--json] [--seconds S]: the checked wheel on standard output; returns the
// exit status.
int RunWheel(const CommandLine& options);
