#pragma once

#include "data/Draw.h"

#include <span>
#include <string>

// What a new history changes of the one before, in words for the user: the draws the new one no longer
// holds, those it adds, and those of the same dates whose numbers it changes, e.g. "the draw of 1997-02-27
// is not in the new file" or "2 draws are new, from 1997-02-27 to 1997-03-03; the draw of 1996-05-02 is
// changed", or "the same draws" when nothing differs.
std::string HistoryChangeText(std::span<const Draw> before, std::span<const Draw> after);
