#pragma once

#include "chance/Backtest.h"

#include <nlohmann/json.hpp>

#include <string>

// The walk-forward test for a person at a terminal: a table of the pickers against chance, then what a p
// among six means. `historyName` says which history it is about; `historyNote`, when not empty, follows the
// opening line.
std::string BacktestText(const Backtest& backtest, const std::string& historyName,
                         const std::string& historyNote = "");

// The same figures as one JSON object, keys in a fixed order; mean and p are null when no draw was tested.
nlohmann::ordered_json BacktestJson(const Backtest& backtest);

// The sentence on how small a p must be to matter among six, shown by the window too.
std::string ThresholdSentence(const Backtest& backtest);
