#pragma once

#include "data/HistoryImageLayout.h"

// Generated at build time from builtin-draws.csv.
extern const HistoryImageBytes HistoryImage;
