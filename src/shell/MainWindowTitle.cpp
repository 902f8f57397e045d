/*
 * Builds the caption from a fixed name and, when given, the seed.
 */
#include "shell/MainWindowTitle.h"

std::string MainWindowTitle(std::optional<std::uint32_t> simulateSeed) {
    std::string title = "Tarnovelshire 'Pelk' Lottery Analyzer";
    // Tests that a seed is present, not its value, so seed 0 is shown too.
    if (simulateSeed)
        title += " - simulated draws, seed " + std::to_string(*simulateSeed);
    return title;
}
