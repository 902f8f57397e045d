#include "shell/DateSteps.h"

#include "shell/CommandNumbers.h"

#include <algorithm>

namespace {

// The draws a step button moves by, back when negative; 0 for the buttons that jump to an end.
int StepOf(int buttonId) {
    switch (buttonId) {
    case id_BackOne:
        return -1;
    case id_AheadOne:
        return 1;
    case id_BackEight:
        return -8;
    case id_AheadEight:
        return 8;
    default:
        return 0;
    }
}

} // namespace

int RecentAfterStep(int recent, int buttonId) {
    if (buttonId == id_LastDraw)
        return 208;
    return std::clamp(recent + StepOf(buttonId), 1, 209);
}

int DrawAfterStep(int draw, int last, int buttonId) {
    switch (buttonId) {
    case id_FirstDraw:
        return 0;
    case id_LastDraw:
        return last;
    default:
        return DrawAfterMove(draw, last, StepOf(buttonId));
    }
}

int DrawAfterMove(int draw, int last, int draws) {
    return std::clamp(draw + draws, 0, last);
}
