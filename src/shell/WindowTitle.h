#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The captions of the windows, which for the main window the real window of the desktop shows too. Every
// window of a run on simulated draws says so in its caption, so that its pictures cannot pass for the real
// history.
std::string WindowTitle(std::string title, std::optional<std::uint32_t> simulateSeed);

std::string MainWindowTitle(std::optional<std::uint32_t> simulateSeed);
