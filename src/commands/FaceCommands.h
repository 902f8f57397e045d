#pragma once

#include "commands/CommandLine.h"

// The two faces of the program on the command line: a real window, or a script without a display.
int RunDesktop(const CommandLine& options);
int RunHeadless(const CommandLine& options);
