/*
 * Copies the arguments, program name included, into strings with bytes unchanged.
 */
#include "platform/ProgramStart.h"

namespace platform {

std::vector<std::string> start_program(int argc, char** argv) {
    return {argv, argv + argc};
}

} // namespace platform
