/*
 * Adds the program's prefix and the line end, so callers pass neither.
 */
#include "program/ProgramMessage.h"

#include <cstdio>

void ProgramMessage(const std::string& text) {
    std::fprintf(stderr, "pelk-analyzer: %s\n", text.c_str());
}
