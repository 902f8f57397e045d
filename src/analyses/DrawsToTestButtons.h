#pragma once

#include "shell/CommandNumbers.h"
#include "shell/TAnalyzerWindow.h"

#include <array>

// The row of buttons that choose the draws to test, with Exit at its end, and the titles of the five
// windows of recent draws: shared by the frequency and the conjunction analyzers.

inline constexpr std::array<ButtonPlace, 6> DrawsToTestButtons = {{
    {id_Draws208, "208 Draws", 7, 395, 104, 40},
    {id_Draws104, "104 Draws", 111, 395, 104, 40},
    {id_Draws52, "52 Draws", 215, 395, 104, 40},
    {id_Draws26, "26 Draws", 319, 395, 104, 40},
    {id_Draws13, "13 Draws", 423, 395, 104, 40},
    {id_Exit, "Exit", 527, 395, 105, 40},
}};

// Indexed by DrawsToTest 1..5.
inline constexpr std::array<const char*, 6> PastDrawsTitles = {
    "", "Past 208 Draws", "Past 104 Draws", "Past 52 Draws", "Past 26 Draws", "Past 13 Draws"};
