#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The main window's caption, which the real window of the desktop shows too. A run on simulated draws says
// so in it, so that its pictures cannot pass for the real history.
std::string MainWindowTitle(std::optional<std::uint32_t> simulateSeed);
