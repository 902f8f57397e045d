#pragma once

#include <string>
#include <vector>

namespace platform {

// What main() does first on every system: takes the program's arguments as UTF-8 texts and makes the
// standard streams write the bytes they are given. On Linux both are so already (ProgramStartPosix.cpp); on
// Windows (ProgramStartWindows.cpp) the arguments are read from the wide command line, standard output and
// error are put in binary mode, so that reports end their lines as on Linux, and a program started from a
// console writes into it.
std::vector<std::string> start_program(int argc, char** argv);

} // namespace platform
