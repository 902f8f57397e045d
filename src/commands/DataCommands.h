#pragma once

#include "commands/CommandLine.h"

// --export and --import; each returns the process exit status.
int RunExport(const CommandLine& options);
int RunImport(const CommandLine& options);
