#pragma once

#include "HistoryImageLayout.h"

// Generated at build time from builtin-draws.csv.
extern const HistoryImageBytes HistoryImage;
