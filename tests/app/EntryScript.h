#pragma once

#include "support/ScriptSteps.h"

#include <string>

// The entry date window opens on the latest draw; one step ahead is the next draw, not yet entered.
inline const std::string OpenOnLatestDraw = Button(id_EnterData) + Button(id_View);
inline const std::string OpenOnNextDraw = Button(id_EnterData) + Button(id_AheadOne) + Button(id_View);

// A click at the middle of a number's box on the entry grid.
inline std::string ClickOn(int number) {
    int column = (number - 1) / 7;
    int row = (number - 1) % 7;
    return Click(94 + 41 * column, 159 + 39 * row);
}
