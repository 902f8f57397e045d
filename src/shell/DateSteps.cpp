#include "shell/DateSteps.h"

#include "shell/CommandNumbers.h"

int RecentAfterStep(int recent, int buttonId) {
    switch (buttonId) {
    case id_BackOne:
        return recent > 1 ? recent - 1 : recent;
    case id_AheadOne:
        return recent < 209 ? recent + 1 : recent;
    case id_BackEight:
        return recent > 8 ? recent - 8 : 1;
    case id_AheadEight:
        return recent < 202 ? recent + 8 : 209;
    case id_LastDraw:
        return 208;
    default:
        return recent;
    }
}

int DrawAfterStep(int draw, int last, int buttonId) {
    switch (buttonId) {
    case id_BackOne:
        return draw > 0 ? draw - 1 : draw;
    case id_AheadOne:
        return draw < last ? draw + 1 : draw;
    case id_BackEight:
        return draw > 7 ? draw - 8 : 0;
    case id_AheadEight:
        return draw < last - 7 ? draw + 8 : last;
    case id_FirstDraw:
        return 0;
    case id_LastDraw:
        return last;
    default:
        return draw;
    }
}
