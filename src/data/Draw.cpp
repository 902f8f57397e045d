/*
 * Checks each number's range and compares it with those before it, so no sorting is needed.
 */
#include "data/Draw.h"

bool IsValidDraw(const Draw& draw) {
    for (int i = 0; i < NumbersPerDraw; ++i) {
        int n = draw.numbers[i];
        if (n < LowestNumber || n > HighestNumber)
            return false;
        for (int j = 0; j < i; ++j)
            if (draw.numbers[j] == n)
                return false;
    }
    return true;
}
