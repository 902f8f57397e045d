#pragma once

#include "chance/Backtest.h"

#include <string>

// The walk-forward test for a person at a terminal: a table of the pickers against chance, then what a p
// among six means. `historyName` says which history it is about.
std::string BacktestText(const Backtest& backtest, const std::string& historyName);

// The same figures as one line of JSON; mean and p are null when no draw was tested.
std::string BacktestJson(const Backtest& backtest);

// The sentence on how small a p must be to matter among six, shown by the window too.
std::string ThresholdSentence(const Backtest& backtest);
