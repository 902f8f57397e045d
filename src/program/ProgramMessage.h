#pragma once

#include <string>

// One line on standard error, "pelk-analyzer: TEXT", as GNU programs begin every message that is not about
// a line of a file: a history file's faults keep their own "FILE:LINE: reason" form.
void ProgramMessage(const std::string& text);
