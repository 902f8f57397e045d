#pragma once

#include <cstdlib>
#include <string>

// The program that the tests of the program as a whole start as a player does: this build's pelk-analyzer,
// or the one PELK_PROGRAM_UNDER_TEST names (the Windows program under Wine, tests/windows/wine-tests.sh).
inline std::string ProgramUnderTest() {
    const char* other = std::getenv("PELK_PROGRAM_UNDER_TEST");
    return other && *other ? other : PELK_ANALYZER;
}
