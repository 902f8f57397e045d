/*
 * Builds the window captions; the seed is tested for presence, not value, so seed 0 is marked too.
 */
#include "shell/WindowTitle.h"

std::string WindowTitle(std::string title, std::optional<std::uint32_t> simulateSeed) {
    if (simulateSeed)
        title += " - simulated draws, seed " + std::to_string(*simulateSeed);
    return title;
}

std::string MainWindowTitle(std::optional<std::uint32_t> simulateSeed) {
    return WindowTitle("Tarnovelshire 'Pelk' Lottery Analyzer", simulateSeed);
}
